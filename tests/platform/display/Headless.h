#pragma once
// Headless drawing for tests: an engine that only counts draw calls, and pictures read back.
#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/display/Engine.h"
#include "platform/display/RenderToImage.h"

namespace display::testing {

struct Rgba {
    int r, g, b, a;
};

inline Rgba rgbaAt(SDL_Surface* s, int x, int y) {
    const std::uint32_t p = pixelAt(s, x, y);
    return {static_cast<int>(p >> 24), static_cast<int>((p >> 16) & 255), static_cast<int>((p >> 8) & 255),
            static_cast<int>(p & 255)};
}

// A rendered image that frees itself.
struct Picture {
    std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface{nullptr, SDL_FreeSurface};

    Picture(DisplayObject& object, int w, int h, std::uint32_t background = 0x000000)
        : surface(renderToSurface(object, w, h, 1.0, background), SDL_FreeSurface) {}
    Rgba at(int x, int y) const { return rgbaAt(surface.get(), x, y); }
    // How many pixels differ from the background colour.
    int countNot(std::uint32_t rgb) const {
        int n = 0;
        for (int y = 0; y < surface->h; ++y)
            for (int x = 0; x < surface->w; ++x)
                if ((pixelAt(surface.get(), x, y) >> 8) != rgb) ++n;
        return n;
    }
};

// The PNG encoding of a surface (which stays the caller's).
inline std::vector<std::uint8_t> encodePng(SDL_Surface* s) {
    std::vector<std::uint8_t> bytes(std::size_t{1} << 20);
    SDL_RWops* rw = SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size()));
    const bool written = IMG_SavePNG_RW(s, rw, 0) == 0;
    bytes.resize(written ? static_cast<std::size_t>(SDL_RWtell(rw)) : 0);
    SDL_RWclose(rw);
    return bytes;
}

// An 800 × 450 engine on the null back end, started.
struct CountingEngine {
    runtime::NativeStage native{800, 450};
    Engine engine{native, {0, 0, 800, 450}, nullptr, std::make_unique<NullBackend>(800, 450)};

    CountingEngine() {
        engine.createContextNow();
        engine.start();
    }
    Stage& stage() { return engine.stage(); }
};

}  // namespace display::testing
