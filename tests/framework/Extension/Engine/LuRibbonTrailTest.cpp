/*
 * Moves a followed object or point, advances a ribbon trail by one frame or many and reads the
 * resulting segments. The fixture gives each test its own plane and anchor, shared with the trail,
 * so a test steers the trail just by changing them before the next advance. The head segment shows
 * what is followed, and the others show how the trail lags behind or collapses.
 */
#include "framework/Extension/Engine/LuRibbonTrail.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "platform/display/Juggler.h"
#include "platform/display/Quad.h"

using namespace Ludora;

namespace {
constexpr double kFrame = 1.0 / 60;

class LuRibbonTrailTest : public ::testing::Test {
  protected:
    std::shared_ptr<display::Quad> plane = std::make_shared<display::Quad>(10, 10);
    std::shared_ptr<display::Point> anchor = std::make_shared<display::Point>();

    // Either argument may be null to choose what is followed, but a point without an object makes
    // the constructor throw.
    std::shared_ptr<LuRibbonTrail> make(std::shared_ptr<display::DisplayObject> object,
                                        std::shared_ptr<const display::Point> point) {
        // The plane's trail: 20 segments, 20 thick, moving ratio 0.2, alpha ratio 0.95, playing.
        return std::make_shared<LuRibbonTrail>(nullptr, 20, 20, 0.2, 0.95, true, std::move(object),
                                               std::move(point));
    }
    // The first segment is the head. The reference points into the trail, so the trail must
    // outlive it.
    static const display::RibbonSegment& head(const LuRibbonTrail& t) {
        return t.ribbonTrail()->segments().front();
    }
};
}  // namespace

TEST_F(LuRibbonTrailTest, MakesTheTrailItsOnlyChildWithTheGivenSettings) {
    auto trail = make(plane, anchor);
    ASSERT_EQ(trail->numChildren(), 1u);
    EXPECT_EQ(trail->getChildAt(0), trail->ribbonTrail().get());
    EXPECT_EQ(trail->ribbonTrail()->numSegments(), 20);
    EXPECT_DOUBLE_EQ(trail->ribbonTrail()->movingRatio(), 0.2);
    EXPECT_DOUBLE_EQ(trail->ribbonTrail()->alphaRatio(), 0.95);
    EXPECT_TRUE(trail->ribbonTrail()->isPlaying());
    // The whole trail hangs on a single followed segment.
    EXPECT_EQ(trail->ribbonTrail()->followLine().size(), 1u);
}

TEST_F(LuRibbonTrailTest, TheHeadGoesToThePointWithTheObjectsRotationAtEachAdvance) {
    auto trail = make(plane, anchor);
    display::Juggler clock;
    clock.add(trail);
    plane->setPosition(500, 500);  // the point wins over the object's position
    for (int i = 1; i <= 30; ++i) {
        anchor->x = 100 + 4 * i;  // its owner moves it between frames
        anchor->y = 160;
        plane->setRotation(0.01 * i);
        clock.advanceTime(kFrame);
        // The head lands exactly on the point in the same advance; the moving ratio of 0.2 does
        // not slow it down and shows only in the segments behind.
        EXPECT_DOUBLE_EQ(head(*trail).x, 100 + 4 * i);
        EXPECT_DOUBLE_EQ(head(*trail).rotation, 0.01 * i);
        EXPECT_DOUBLE_EQ(head(*trail).thickness, 20);
    }
    // The rest follows behind the head.
    EXPECT_LT(trail->ribbonTrail()->segments().back().x, head(*trail).x - 20);
    // After 30 frames the head is at 220, so the tail must lie below 200, yet not behind 0.
    EXPECT_GE(trail->ribbonTrail()->segments().back().x, 0);
}

TEST_F(LuRibbonTrailTest, WithoutAPointTheHeadFollowsTheObjectAndWithNeitherItStays) {
    auto follower = make(plane, nullptr);
    auto still = make(nullptr, nullptr);
    // With nothing to follow, only Reset places this trail, and the advance below must not move it
    // from there.
    still->Reset(7, 8);
    plane->setPosition(40, 60);
    plane->setRotation(1.5);
    follower->advanceTime(kFrame);
    still->advanceTime(kFrame);
    EXPECT_DOUBLE_EQ(head(*follower).x, 40);
    EXPECT_DOUBLE_EQ(head(*follower).y, 60);
    EXPECT_DOUBLE_EQ(head(*follower).rotation, 1.5);
    EXPECT_DOUBLE_EQ(head(*still).x, 7);
    EXPECT_DOUBLE_EQ(head(*still).y, 8);
}

TEST_F(LuRibbonTrailTest, ResetCollapsesTheTrailOnThePoint) {
    auto trail = make(plane, anchor);
    // Sixty frames carry the head to 5 × 59 = 295 and draw the trail out, so the reset has
    // something to collapse.
    for (int i = 0; i < 60; ++i) {
        anchor->x = 5.0 * i;
        trail->advanceTime(kFrame);
    }
    // The plane wraps to the other edge: the trail restarts there instead of crossing the screen.
    trail->Reset(-10, 200);
    // The position comes from the arguments, although the anchor still stands at 295, and it
    // applies to every segment at once.
    for (const display::RibbonSegment& s : trail->ribbonTrail()->segments()) {
        EXPECT_DOUBLE_EQ(s.x, -10);
        EXPECT_DOUBLE_EQ(s.y, 200);
    }
}

TEST_F(LuRibbonTrailTest, APointWithoutAnObjectIsRefused) {
    // The exception is caught by hand because its text is compared as well as its type.
    try {
        make(nullptr, anchor);
        FAIL() << "accepted";
    } catch (const std::invalid_argument& e) {
        EXPECT_EQ(std::string(e.what()),
                  "LuRibbonTrail: a point to follow needs an object to follow, for its rotation");
    }
}
