#pragma once
// Straight (non-premultiplied) RGBA pictures as the game loads them, and the few operations the
// packer and the font baker need on them.
#include <cstdint>
#include <filesystem>
#include <vector>

namespace atlaspack {

struct Rect {
    int x = 0, y = 0, width = 0, height = 0;
    bool operator==(const Rect&) const = default;
};

// Pixels row by row, 4 bytes each in R, G, B, A order, colour not multiplied by alpha.
struct Image {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;

    Image() = default;
    Image(int w, int h) : width(w), height(h), rgba(static_cast<std::size_t>(w) * h * 4, 0) {}
    std::uint8_t* at(int x, int y) { return &rgba[(static_cast<std::size_t>(y) * width + x) * 4]; }
    const std::uint8_t* at(int x, int y) const {
        return &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
    }
    std::uint8_t alpha(int x, int y) const { return at(x, y)[3]; }
};

// Smallest rectangle holding every pixel with alpha > 0; empty (0 x 0) when there is none.
Rect opaqueBounds(const Image& image);

Image crop(const Image& image, Rect area);

// Gives fully transparent pixels the colour of their visible neighbours (alpha stays 0), so that
// linear filtering of straight alpha does not pull dark fringes in from (0, 0, 0, 0).
void bleedColour(Image& image, int passes = 4);

// Copies `source` to (x, y) of `page` and repeats its outer rows and columns `extrude` pixels outwards.
void blitExtruded(Image& page, const Image& source, int x, int y, int extrude);

// Throws std::runtime_error naming the file when it cannot be written or read.
void writePng(const Image& image, const std::filesystem::path& path);
Image readPng(const std::filesystem::path& path);

}  // namespace atlaspack
