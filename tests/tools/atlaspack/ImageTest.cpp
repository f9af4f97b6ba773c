/*
 * Checks images of four bytes a pixel, red, green, blue and alpha, whose colour is straight, not
 * multiplied by alpha. The tests cover the PNG round trip, the conversion from premultiplied
 * pixels, the spreading of colour into transparent pixels and the bounds of what is visible.
 */
#include "Image.h"

#include <gtest/gtest.h>

#include "Rasterise.h"

namespace atlaspack {
namespace {

const std::filesystem::path kOut = VX_TEST_OUT_DIR;

void set(Image& image, int x, int y, std::array<std::uint8_t, 4> rgba) {
    std::copy(rgba.begin(), rgba.end(), image.at(x, y));
}

// Widened to int so that a failed comparison prints numbers, not characters.
std::array<int, 4> get(const Image& image, int x, int y) {
    const std::uint8_t* p = image.at(x, y);
    return {p[0], p[1], p[2], p[3]};
}

TEST(Image, PngKeepsStraightColourEvenWhereFullyTransparent) {
    // The last pixel set has colour but alpha 0; premultiplying anywhere on the way would turn it
    // black.
    Image image(3, 2);
    set(image, 0, 0, {255, 128, 0, 255});
    set(image, 1, 0, {10, 200, 30, 64});
    set(image, 2, 1, {90, 80, 70, 0});
    std::filesystem::create_directories(kOut);
    writePng(image, kOut / "straight.png");
    const Image back = readPng(kOut / "straight.png");
    ASSERT_EQ(back.width, 3);
    ASSERT_EQ(back.height, 2);
    EXPECT_EQ(back.rgba, image.rgba);
}

TEST(Image, PremultipliedPixelsBecomeStraight) {
    // Cairo's native-endian ARGB: half-transparent orange stored as (128, 64, 0) at alpha 128.
    const std::uint32_t pixels[2] = {0x80804000u, 0x00000000u};
    // The 8 is the row length in bytes, two pixels of four. Dividing by alpha gives 128 · 255 /
    // 128 = 255 and 64 · 255 / 128 = 127.5, rounded to 128; alpha 0 has to give plain zeros
    // without a division.
    const Image image = fromPremultipliedArgb(reinterpret_cast<const unsigned char*>(pixels), 2, 1, 8);
    EXPECT_EQ(get(image, 0, 0), (std::array<int, 4>{255, 128, 0, 128}));
    EXPECT_EQ(get(image, 1, 0), (std::array<int, 4>{0, 0, 0, 0}));
}

TEST(Image, TransparentPixelsTakeTheirNeighboursColour) {
    Image image(5, 1);
    set(image, 0, 0, {200, 100, 50, 255});
    // Each pass carries the colour one pixel further, so two passes reach x = 2. Alpha stays 0,
    // and the picture looks the same.
    bleedColour(image, 2);
    EXPECT_EQ(get(image, 1, 0), (std::array<int, 4>{200, 100, 50, 0}));
    EXPECT_EQ(get(image, 2, 0), (std::array<int, 4>{200, 100, 50, 0}));
    EXPECT_EQ(get(image, 3, 0), (std::array<int, 4>{0, 0, 0, 0})) << "beyond the passes asked for";
}

TEST(Image, OpaqueBoundsOfAnEmptyPictureIsEmpty) {
    EXPECT_EQ(opaqueBounds(Image(7, 3)), (Rect{0, 0, 0, 0}));
    Image dot(7, 3);
    set(dot, 6, 2, {0, 0, 0, 1});
    // The faintest alpha, 1, already counts as visible, and the last column and row are included.
    EXPECT_EQ(opaqueBounds(dot), (Rect{6, 2, 1, 1}));
}

}  // namespace
}  // namespace atlaspack
