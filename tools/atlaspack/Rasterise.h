#pragma once
// SVG art to pixels with librsvg: the canvas (root width/height, else the viewBox) is the picture's
// size, one SVG pixel per texture pixel.
#include <filesystem>

#include "Image.h"

namespace atlaspack {

// Throws std::runtime_error naming the file when it cannot be read or its canvas is not whole pixels.
Image rasteriseSvg(const std::filesystem::path& svg);

// Cairo keeps colour multiplied by alpha; the game's PNGs are straight.
Image fromPremultipliedArgb(const unsigned char* data, int width, int height, int stride);

}  // namespace atlaspack
