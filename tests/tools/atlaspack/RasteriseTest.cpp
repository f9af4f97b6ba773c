/*
 * Checks that an SVG becomes an image of its canvas size with straight colour, and that a canvas
 * of fractional size or a missing file ends in an error that names the file.
 */
#include "Rasterise.h"

#include <gtest/gtest.h>

namespace atlaspack {
namespace {

const std::filesystem::path kData = VX_TEST_DATA_DIR;

TEST(Rasterise, DrawsTheCanvasAtItsSizeInStraightColour) {
    const Image image = rasteriseSvg(kData / "HalfWhite.svg");
    ASSERT_EQ(image.width, 4);
    ASSERT_EQ(image.height, 4);
    const std::uint8_t* p = image.at(2, 2);
    EXPECT_EQ(p[0], 255);
    EXPECT_EQ(p[1], 255);
    EXPECT_EQ(p[2], 255);
    // Half opacity falls between 127 and 128, so either rounding passes. The colour above stays
    // 255; premultiplied it would be about 128.
    EXPECT_NEAR(p[3], 128, 1);
}

TEST(Rasterise, RefusesCanvasesItCannotMapToWholePixels) {
    for (const char* file : {"Fractional.svg", "NoSuchFile.svg"}) {
        SCOPED_TRACE(file);
        try {
            rasteriseSvg(kData / file);
            FAIL() << "should not rasterise";
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(file), std::string::npos) << "names the file: " << e.what();
        }
    }
}

}  // namespace
}  // namespace atlaspack
