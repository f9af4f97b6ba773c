/*
 * Measures, cuts, pastes and recolours straight RGBA pictures in memory, and moves whole pictures
 * to and from PNG files through libpng's simplified API. The pixel routines reach pixels through
 * Image::at, which checks no bounds, so the rectangles and positions handed to crop and
 * blitExtruded must already lie inside the pictures. The functions share no state; bleedColour and
 * blitExtruded change the picture they are given, while crop and readPng return a new one.
 */
#include "Image.h"

#include <png.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace atlaspack {

Rect opaqueBounds(const Image& image) {
    // The bounds start inside out, so the first visible pixel sets all four, and right stays at -1
    // when there is none. A lone pixel at (3, 5) gives left = right = 3 and a width of 3 - 3 + 1 =
    // 1.
    int left = image.width, top = image.height, right = -1, bottom = -1;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            if (image.alpha(x, y) == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    if (right < 0) return {};
    return {left, top, right - left + 1, bottom - top + 1};
}

Image crop(const Image& image, Rect area) {
    Image out(area.width, area.height);
    for (int y = 0; y < area.height; ++y) {
        // Copied row by row because the rows of the two pictures differ in length.
        std::memcpy(out.at(0, y), image.at(area.x, area.y + y), static_cast<std::size_t>(area.width) * 4);
    }
    return out;
}

void bleedColour(Image& image, int passes) {
    // 1 where a pixel already has a colour worth spreading.
    std::vector<std::uint8_t> known(static_cast<std::size_t>(image.width) * image.height);
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) known[y * image.width + x] = image.alpha(x, y) > 0;
    }
    for (int pass = 0; pass < passes; ++pass) {
        // Pixels filled in this pass are marked only in the copy, so they do not act as sources
        // until the next pass. Colour therefore grows by one ring per pass whatever the scan
        // direction: 4 passes reach 4 pixels out.
        std::vector<std::uint8_t> next = known;
        bool changed = false;
        for (int y = 0; y < image.height; ++y) {
            for (int x = 0; x < image.width; ++x) {
                if (known[y * image.width + x]) continue;
                int sum[3] = {0, 0, 0}, count = 0;
                for (int dy = -1; dy <= 1; ++dy) {
                    for (int dx = -1; dx <= 1; ++dx) {
                        const int nx = x + dx, ny = y + dy;
                        if (nx < 0 || ny < 0 || nx >= image.width || ny >= image.height) continue;
                        if (!known[ny * image.width + nx]) continue;
                        const std::uint8_t* p = image.at(nx, ny);
                        for (int c = 0; c < 3; ++c) sum[c] += p[c];
                        ++count;
                    }
                }
                if (count == 0) continue;
                std::uint8_t* p = image.at(x, y);
                // Whole-number mean of the known neighbours: reds of 10, 20 and 25 give 55 / 3 =
                // 18. The alpha byte is left alone.
                for (int c = 0; c < 3; ++c) p[c] = static_cast<std::uint8_t>(sum[c] / count);
                next[y * image.width + x] = 1;
                changed = true;
            }
        }
        known.swap(next);
        // Without a change in this pass the next one would find the same neighbours, so stopping
        // early gives the same picture.
        if (!changed) break;
    }
}

void blitExtruded(Image& page, const Image& source, int x, int y, int extrude) {
    for (int dy = -extrude; dy < source.height + extrude; ++dy) {
        // Clamping repeats the border: with 3 source rows and extrude 2, dy runs from -2 to 4 and
        // reads rows 0, 0, 0, 1, 2, 2, 2. The source needs at least one pixel, and the page needs
        // `extrude` pixels of room on each side.
        const int sy = std::clamp(dy, 0, source.height - 1);
        for (int dx = -extrude; dx < source.width + extrude; ++dx) {
            const int sx = std::clamp(dx, 0, source.width - 1);
            std::memcpy(page.at(x + dx, y + dy), source.at(sx, sy), 4);
        }
    }
}

void writePng(const Image& image, const std::filesystem::path& path) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(image.width);
    png.height = static_cast<png_uint_32>(image.height);
    png.format = PNG_FORMAT_RGBA;
    if (!png_image_write_to_file(&png, path.c_str(), 0, image.rgba.data(), 0, nullptr)) {
        throw std::runtime_error("cannot write " + path.string() + ": " + png.message);
    }
}

Image readPng(const std::filesystem::path& path) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&png, path.c_str())) {
        throw std::runtime_error("cannot read " + path.string() + ": " + png.message);
    }
    // Set between the two read calls: the first fills in the size, the second converts to this
    // format, which matches the 4 bytes a pixel that Image allocates.
    png.format = PNG_FORMAT_RGBA;
    Image image(static_cast<int>(png.width), static_cast<int>(png.height));
    if (!png_image_finish_read(&png, nullptr, image.rgba.data(), 0, nullptr)) {
        png_image_free(&png);
        throw std::runtime_error("cannot read " + path.string() + ": " + png.message);
    }
    return image;
}

}  // namespace atlaspack
