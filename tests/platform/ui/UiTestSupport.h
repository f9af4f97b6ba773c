#pragma once
// Shared by the kit's tests: a headless display engine on a native stage (touches, frames, wheel
// and key events driven by hand) and pixel reading of rendered images.
#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>

#include "platform/display/Engine.h"
#include "platform/display/Fonts.h"
#include "platform/display/RenderBackend.h"
#include "platform/display/RenderToImage.h"
#include "platform/runtime/NativeStage.h"

namespace uitest {

// Closes the outline fonts once every test has run: the registry keeps them open, and the leak
// checker would count them lost once the registry is gone.
class CloseFontsAtExit : public ::testing::Environment {
  public:
    void TearDown() override { display::Fonts::clear(); }
};
inline ::testing::Environment* const kCloseFontsAtExit =
    ::testing::AddGlobalTestEnvironment(new CloseFontsAtExit);

struct Headless {
    Headless()
        : native(800, 450),
          engine(native, {0, 0, 800, 450}, nullptr, std::make_unique<display::NullBackend>(800, 450)) {
        engine.createContextNow();
        engine.start();
    }
    display::Stage& stage() { return engine.stage(); }
    // Frames of 1/60 s of the display tree's time.
    void frames(int n) {
        for (int i = 0; i < n; ++i) engine.stage().advanceTime(1.0 / 60);
    }
    // One finger moving in steps of `step` units, a frame apart, from y0 to y1 at x.
    void drag(int id, double x, double y0, double y1, double step = 10) {
        stage().touchBegan(id, x, y0);
        const double dir = y1 > y0 ? 1 : -1;
        for (double y = y0 + dir * step; dir * (y1 - y) > -1e-9; y += dir * step) {
            frames(1);
            stage().touchMoved(id, x, y);
        }
    }

    runtime::NativeStage native;
    display::Engine engine;
};

struct Rgb {
    int r, g, b;
    bool operator==(const Rgb&) const = default;
};
inline Rgb rgbAt(SDL_Surface* s, int x, int y) {
    const std::uint32_t p = display::pixelAt(s, x, y);
    return {static_cast<int>(p >> 24), static_cast<int>((p >> 16) & 255), static_cast<int>((p >> 8) & 255)};
}
inline Rgb rgbOf(std::uint32_t rgb) {
    return {static_cast<int>(rgb >> 16), static_cast<int>((rgb >> 8) & 255), static_cast<int>(rgb & 255)};
}

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;
inline Surface render(display::DisplayObject& o, int w, int h, std::uint32_t background = 0x000000) {
    return Surface(display::renderToSurface(o, w, h, 1, background));
}

}  // namespace uitest
