#pragma once
// Draws a display object into an image in memory (tests, screenshots, contact sheets).
#include <cstdint>
#include <filesystem>

#include "platform/display/DisplayObject.h"

struct SDL_Surface;

namespace display {

// The object and its children as its parent would draw them, scaled by `scale` pixels per unit,
// onto `background` (0xRRGGBB, opaque). The caller owns the surface (SDL_FreeSurface).
SDL_Surface* renderToSurface(DisplayObject& object, int pixelWidth, int pixelHeight, double scale = 1,
                             std::uint32_t background = 0x000000);
// RGBA of one pixel.
std::uint32_t pixelAt(SDL_Surface* surface, int x, int y);
bool savePng(SDL_Surface* surface, const std::filesystem::path& path);

}  // namespace display
