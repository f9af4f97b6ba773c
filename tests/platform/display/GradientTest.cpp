/*
 * Renders radial gradients into textures and reads single pixels back. Expected colours come from
 * turning a pixel's distance from the centre into the 0 to 255 scale of the stops and blending
 * between the two stops around it. Arguments from which no gradient can be made must throw.
 */
#include "platform/display/Gradient.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "Headless.h"

using namespace display;
using display::testing::rgbaAt;

namespace {
const std::vector<GradientStop> kSeaBlue = {{0x73CCF6, 0}, {0x5BB4F6, 180}, {0x1793F7, 255}};
const std::vector<GradientStop> kSpace = {{0x9900CC, 0}, {0x262172, 255}};
}  // namespace

// For the sea corner, 459 / 558 × 255 is about 210, which is 0.4 of the way from 180 to 255. Red
// is then 0x5B − 0.4 × (0x5B − 0x17), about 64.
TEST(RadialGradient, ColoursFallOnTheirRatios) {
    // The backdrops: 800 × 450, centred, ratio 255 at 1.24 × 450 = 558 from the centre. The corners,
    // about 459 out, sit at about 210 on the scale, past the 180 stop.
    struct Case {
        const char* what;
        const std::vector<GradientStop>* stops;
        int x, y;
        int r, g, b;
    } cases[] = {
        {"sea centre", &kSeaBlue, 400, 225, 0x73, 0xCC, 0xF6},
        {"sea on the 180 stop", &kSeaBlue, 400 + 394, 225, 0x5B, 0xB4, 0xF6},
        {"sea corner", &kSeaBlue, 0, 0, 64, 167, 246},
        {"space centre", &kSpace, 400, 225, 0x99, 0x00, 0xCC},
        {"space corner", &kSpace, 799, 449, 58, 27, 130},
    };
    for (const Case& c : cases) {
        TexturePtr t = radialGradientTexture(800, 450, *c.stops, 400, 225, 1.24 * 450);
        ASSERT_EQ(t->width(), 800);
        auto p = rgbaAt(t->base()->pixels().get(), c.x, c.y);
        EXPECT_NEAR(p.r, c.r, 2) << c.what;
        EXPECT_NEAR(p.g, c.g, 2) << c.what;
        EXPECT_NEAR(p.b, c.b, 2) << c.what;
        EXPECT_EQ(p.a, 255) << c.what;
    }
}

TEST(RadialGradient, EndStopsHoldBeforeAndBeyondAndAlphaBlends) {
    // Centre on the left edge, ratio 255 at x = 100: x is the scale × 100 / 255.
    const std::vector<GradientStop> stops = {{0xFF0000, 102, 1.0}, {0x0000FF, 204, 0.0}};
    TexturePtr t = radialGradientTexture(300, 4, stops, 0, 2, 100);
    const std::shared_ptr<SDL_Surface> pixels = t->base()->pixels();
    SDL_Surface* s = pixels.get();
    // On the scale x = 10 is 25.5, before the first stop; x = 60 is 153, halfway between 102 and
    // 204; x = 250 lies beyond the end.
    auto before = rgbaAt(s, 10, 2), between = rgbaAt(s, 60, 2), beyond = rgbaAt(s, 250, 2);
    EXPECT_EQ(before.r, 255);
    EXPECT_EQ(before.a, 255);
    // Colour and alpha are blended separately and read back unmultiplied: red multiplied by its
    // alpha would be near 64 here.
    EXPECT_NEAR(between.r, 128, 4);
    EXPECT_NEAR(between.b, 128, 4);
    EXPECT_NEAR(between.a, 128, 4);
    EXPECT_EQ(beyond.b, 255);
    EXPECT_EQ(beyond.a, 0);
}

TEST(RadialGradient, RefusesWhatCannotBeDrawn) {
    // Stops must exist, lie within 0 to 255 and not descend. The first two calls below try a width
    // of zero and a radius of zero.
    const std::vector<GradientStop> none, outside = {{0, 300}}, descending = {{0, 200}, {0, 100}};
    EXPECT_THROW(radialGradientTexture(0, 10, kSpace, 0, 0, 10), std::invalid_argument);
    EXPECT_THROW(radialGradientTexture(10, 10, kSpace, 0, 0, 0), std::invalid_argument);
    EXPECT_THROW(radialGradientTexture(10, 10, none, 0, 0, 10), std::invalid_argument);
    EXPECT_THROW(radialGradientTexture(10, 10, outside, 0, 0, 10), std::invalid_argument);
    EXPECT_THROW(radialGradientTexture(10, 10, descending, 0, 0, 10), std::invalid_argument);
}
