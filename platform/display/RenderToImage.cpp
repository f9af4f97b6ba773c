/*
 * Draws an object with a software SDL renderer into a new 32-bit surface, and reads single pixels
 * from such a surface or saves it as PNG.
 */
#include "platform/display/RenderToImage.h"

#include <SDL.h>
#include <SDL_image.h>

#include "platform/display/Painter.h"

namespace display {

SDL_Surface* renderToSurface(DisplayObject& object, int w, int h, double scale, std::uint32_t background) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return nullptr;
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    if (!renderer) {
        SDL_FreeSurface(surface);
        return nullptr;
    }
    {
        // The inner scope destroys the painter and the backend before the renderer goes, because
        // the backend's destructor still passes the renderer to the textures it uploaded.
        SdlBackend backend(renderer, false);
        Painter painter(backend);
        painter.begin(Matrix::scaling(scale, scale), PixelRect{0, 0, w, h}, background);
        painter.pushState(object);
        object.render(painter);
        painter.popState();
        painter.finish();
    }
    SDL_DestroyRenderer(renderer);
    return surface;
}

// Expects four bytes per pixel, as renderToSurface makes them. The result is 0xRRGGBBAA, so opaque
// red is 0xFF0000FF; a null surface or a point outside it gives 0.
std::uint32_t pixelAt(SDL_Surface* s, int x, int y) {
    if (!s || x < 0 || y < 0 || x >= s->w || y >= s->h) return 0;
    const auto* row = static_cast<const std::uint8_t*>(s->pixels) + y * s->pitch;
    const std::uint8_t* p = row + x * 4;
    Uint8 r, g, b, a;
    SDL_GetRGBA(*reinterpret_cast<const Uint32*>(p), s->format, &r, &g, &b, &a);
    return (static_cast<std::uint32_t>(r) << 24) | (g << 16) | (b << 8) | a;
}

bool savePng(SDL_Surface* surface, const std::filesystem::path& path) {
    return surface && IMG_SavePNG(surface, path.c_str()) == 0;
}

}  // namespace display
