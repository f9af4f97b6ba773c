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

// A software renderer drawing into a surface, attached to a native stage that makes it again as
// the desktop host does: the old renderer destroyed, a new one on the same target. Whatever draws
// with it (an engine) must be gone before the host.
struct SurfaceHost {
    SurfaceHost(runtime::NativeStage& native, int w, int h)
        : target(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32)),
          renderer(SDL_CreateSoftwareRenderer(target)) {
        native.attach(nullptr, renderer);
        native.setRendererReset([this, &native] {
            SDL_DestroyRenderer(renderer);
            renderer = SDL_CreateSoftwareRenderer(target);
            native.attach(nullptr, renderer);
            ++resets;
            return renderer != nullptr;
        });
    }
    ~SurfaceHost() {
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(target);
    }
    SurfaceHost(const SurfaceHost&) = delete;
    SurfaceHost& operator=(const SurfaceHost&) = delete;

    // RGBA, row by row.
    std::vector<std::uint32_t> pixels() const {
        std::vector<std::uint32_t> out;
        for (int y = 0; y < target->h; ++y)
            for (int x = 0; x < target->w; ++x) out.push_back(pixelAt(target, x, y));
        return out;
    }
    void paint(std::uint32_t rgb) {
        SDL_FillRect(target, nullptr, SDL_MapRGB(target->format, rgb >> 16, (rgb >> 8) & 255, rgb & 255));
    }

    SDL_Surface* target;
    SDL_Renderer* renderer;
    int resets = 0;
};

// How many pixels of two pictures of one size differ.
inline int differing(const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b) {
    int n = 0;
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) n += a[i] != b[i];
    return n + static_cast<int>(a.size() > b.size() ? a.size() - b.size() : b.size() - a.size());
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
