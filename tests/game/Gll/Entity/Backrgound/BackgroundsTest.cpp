/*
 * Checks the backdrops by rendering a gradient to pixels and by reading the places, tints and
 * scales of the children they add to a layer. The expected gradient colour is computed apart by
 * blend, and distance tells how far a rendered pixel lies from it. The cloud tests build a Cloud
 * on the fixture's scene, layer and force model and call Update themselves, so each call is one
 * step set by the force and the time scale.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <numbers>

#include "game/Gll/Entity/Backrgound/Cloud.h"
#include "game/Gll/Entity/Backrgound/SeaBlueBackground.h"
#include "game/Gll/Entity/Backrgound/SeaGreenBackground.h"
#include "game/Gll/Entity/Backrgound/SpaceBackground.h"
#include "platform/display/RenderToImage.h"
#include "tests/game/Gll/GameplayFixture.h"

namespace {

// The colour the gradient shows at a ratio between two stops.
std::uint32_t blend(std::uint32_t a, std::uint32_t b, double t) {
    // Works on one 8-bit channel and puts it back in its place; adding 0.5 before the cut rounds
    // to nearest. For red from 0x5B to 0x17 at t = 0.397 that is 91 - 68 * 0.397 + 0.5 = 64.5, cut
    // to 64.
    auto ch = [&](int shift) {
        const double va = (a >> shift) & 0xFF, vb = (b >> shift) & 0xFF;
        return static_cast<std::uint32_t>(va + (vb - va) * t + 0.5) << shift;
    };
    return ch(16) | ch(8) | ch(0);
}

// The two arguments are packed differently: the pixel has red in its top byte and alpha in its
// lowest, the reference has red at bit 16. Alpha is ignored, and the limits in the tests apply to
// the sum over three channels.
int distance(std::uint32_t rgba, std::uint32_t rgb) {
    const int dr = static_cast<int>((rgba >> 24) & 0xFF) - static_cast<int>((rgb >> 16) & 0xFF);
    const int dg = static_cast<int>((rgba >> 16) & 0xFF) - static_cast<int>((rgb >> 8) & 0xFF);
    const int db = static_cast<int>((rgba >> 8) & 0xFF) - static_cast<int>(rgb & 0xFF);
    return std::abs(dr) + std::abs(dg) + std::abs(db);
}

class BackgroundsTest : public test::GameplayTest {};

TEST_F(BackgroundsTest, SeaGradientReachesPastItsMiddleStopInTheCorners) {
    Vx::SeaBlueBackground sea(pack(), *layer);
    ASSERT_EQ(layer->numChildren(), 1u);
    auto& gradient = *sea.sprite()->getChildAt(0);
    SDL_Surface* shot = display::renderToSurface(gradient, 800, 450, 1);
    // The corner lies 459 from the centre of a circle of 558: ratio 210, between the stops 180 and 255.
    const std::uint32_t corner = blend(0x5BB4F6, 0x1793F7, (459.0 / 558 * 255 - 180) / 75);
    EXPECT_LE(distance(display::pixelAt(shot, 0, 0), corner), 9);
    EXPECT_LE(distance(display::pixelAt(shot, 400, 225), 0x73CCF6), 6);
    SDL_FreeSurface(shot);
}

TEST_F(BackgroundsTest, SeaBlobsSitAtTheirPlacesInTheirTint) {
    struct Case {
        const char* level;
        std::uint32_t tint;
    } cases[] = {{"blue", 0x5BB4F6}, {"green", 0x51C1BB}};
    for (const Case& c : cases) {
        display::Sprite into;
        std::array<std::shared_ptr<display::Image>, 5> blobs;
        // The background is a temporary that ends with the statement; the shared pointers keep the
        // blobs readable after it.
        if (c.tint == 0x5BB4F6)
            blobs = Vx::SeaBlueBackground(pack(), into).blobs();
        else
            blobs = Vx::SeaGreenBackground(pack(), into).blobs();
        for (const auto& blob : blobs) EXPECT_EQ(blob->color(), c.tint) << c.level;
        EXPECT_DOUBLE_EQ(blobs[0]->x(), 800 / 3.0);
        EXPECT_DOUBLE_EQ(blobs[1]->y(), 150);
        EXPECT_DOUBLE_EQ(blobs[3]->x(), 600);
        EXPECT_DOUBLE_EQ(blobs[4]->x(), 800 - blobs[4]->width() - 50);
        EXPECT_DOUBLE_EQ(blobs[4]->y(), 450 - blobs[4]->height());
    }
}

TEST_F(BackgroundsTest, SpaceShowsFaintDoubledStarsOverTheGradient) {
    Vx::SpaceBackground space(pack(), *layer);
    ASSERT_EQ(space.sprite()->numChildren(), 2u);
    EXPECT_EQ(space.sprite()->getChildAt(1), space.stars().get());
    EXPECT_DOUBLE_EQ(space.stars()->scaleX(), 2);
    EXPECT_DOUBLE_EQ(space.stars()->alpha(), 0.4);
    EXPECT_DOUBLE_EQ(space.stars()->x(), 400);
    EXPECT_DOUBLE_EQ(space.stars()->y(), 225);
}

class CloudTest : public test::GameplayTest {
  protected:
    std::shared_ptr<Vx::Cloud> cloud() {
        return std::make_shared<Vx::Cloud>(scene.get(), &space, &forces, layer, "Cloud", &pack());
    }
};

TEST_F(CloudTest, StandsStillAndUprightWithoutForce) {
    auto c = cloud();
    EXPECT_TRUE(c->isAlive());
    c->PlaceOnGame(200, 100, 0);
    for (int i = 0; i < 30; ++i) c->Update();
    EXPECT_DOUBLE_EQ(c->x(), 200);
    EXPECT_DOUBLE_EQ(c->y(), 100);
    EXPECT_DOUBLE_EQ(c->gpuSprite()->rotation(), 0);
}

TEST_F(CloudTest, DriftsWithTheForcePointingAlongItAndWrapsPastItsSize) {
    auto c = cloud();
    const double L = c->radiusDoMirrorable();
    ASSERT_GT(L, 0);
    EXPECT_DOUBLE_EQ(c->radiusPlacable(), L);
    forces.setWorldForce(std::numbers::pi, 2);
    c->PlaceOnGame(100, 200, 0);
    c->Update();
    EXPECT_NEAR(c->x(), 98, 1e-9);
    EXPECT_NEAR(std::abs(c->gpuSprite()->rotation()), std::numbers::pi, 1e-9);
    // The step is the force times the scale: first 2 to the left, from 100 to 98, then 2 * 0.2 =
    // 0.4, to 97.6.
    forces.setScaleTime(0.2);
    c->Update();
    EXPECT_NEAR(c->x(), 97.6, 1e-9);
    // One more step of 0.4 takes it from -L + 0.1 to -L - 0.3, just past its margin, so it comes
    // back L / 2 beyond the right edge.
    c->PlaceOnGame(-L + 0.1, 200, 0);
    c->Update();
    EXPECT_NEAR(c->x(), 800 + L / 2, 1e-9);
}

TEST_F(CloudTest, ARestartKeepsItAliveWhereItIs) {
    auto c = cloud();
    c->PlaceOnGame(321, 123, 0);
    scene->Start();
    EXPECT_TRUE(c->isAlive() && c->gpuSprite()->visible());
    EXPECT_DOUBLE_EQ(c->x(), 321);
}

}  // namespace
