#include "platform/display/RibbonTrail.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "Headless.h"
#include "platform/display/Stage.h"

using namespace display;
using display::testing::Picture;

namespace {
constexpr double kFrame = 1.0 / 60;

// Moves the trail's head and advances one frame.
void lead(RibbonTrail& trail, double x, double y, double rotation = 0) {
    RibbonSegment& head = trail.followLine().front();
    head.x = x, head.y = y, head.rotation = rotation, head.thickness = 10;
    trail.advanceTime(kFrame);
}
}  // namespace

TEST(RibbonTrail, SegmentsCloseTheirShareOfTheGapPerSixtiethOfASecond) {
    struct Case {
        double ratio, seconds, expected;
    } cases[] = {
        {0.2, kFrame, 20}, {0.2, 2 * kFrame, 36},  // one step of 1/30 s is two of 1/60 s
        {0.5, kFrame, 50}, {0.0, 1.0, 0},         {1.0, kFrame, 100},
    };
    for (const Case& c : cases) {
        RibbonTrail trail(nullptr, 2);
        trail.setMovingRatio(c.ratio);
        trail.followLine().front().x = 100;
        trail.advanceTime(c.seconds);
        EXPECT_DOUBLE_EQ(trail.segments()[0].x, 100);
        EXPECT_NEAR(trail.segments()[1].x, c.expected, 1e-9) << c.ratio << " " << c.seconds;
    }
}

TEST(RibbonTrail, FollowsAMovingPointAlongItsPath) {
    RibbonTrail trail(nullptr, 20, 10);
    trail.setMovingRatio(0.2);
    // A quarter turn of radius 200 about (0, 0), 3 units a frame, starting at (200, 0).
    const double radius = 200, step = 3.0 / radius;
    trail.reset(radius, 0);
    double angle = 0;
    for (int i = 0; i < 150; ++i) {
        angle += step;
        lead(trail, radius * std::cos(angle), radius * std::sin(angle), angle + 1.5707963);
    }
    const auto& s = trail.segments();
    EXPECT_DOUBLE_EQ(s[0].x, radius * std::cos(angle));
    double previous = angle;
    for (std::size_t i = 1; i < s.size(); ++i) {
        // Each segment lies behind the one ahead along the arc, cutting the curve a little more
        // the further back it is, as a chaser does.
        const double a = std::atan2(s[i].y, s[i].x);
        EXPECT_LT(a, previous) << i;
        EXPECT_LE(std::hypot(s[i].x, s[i].y), radius + 1e-9) << i;
        EXPECT_GT(std::hypot(s[i].x, s[i].y), radius - 10) << i;
        EXPECT_NEAR(s[i].thickness, 10, 1e-9);
        previous = a;
    }
    // 19 gaps of about 3 / 0.2 units behind the head: some 1.4 radians of arc.
    EXPECT_NEAR(angle - previous, 1.4, 0.15);
}

TEST(RibbonTrail, ResetCollapsesItAndAStoppedTrailKeepsItsShape) {
    auto trail = std::make_shared<RibbonTrail>(Texture::solid(8, 2, 0xFFFFFFFF), 10, 12);
    trail->setMovingRatio(0.3);
    trail->reset(10, 50);
    for (int i = 0; i < 40; ++i) lead(*trail, 10 + 4 * i, 50);
    ASSERT_GT(Picture(*trail, 200, 100).countNot(0x000000), 400);

    trail->setPlaying(false);
    const double tailX = trail->segments().back().x;
    lead(*trail, 500, 50);
    EXPECT_DOUBLE_EQ(trail->segments().back().x, tailX);

    trail->reset(60, 40);
    for (const RibbonSegment& s : trail->segments()) {
        EXPECT_DOUBLE_EQ(s.x, 60);
        EXPECT_DOUBLE_EQ(s.y, 40);
    }
    EXPECT_EQ(Picture(*trail, 200, 100).countNot(0x000000), 0);
    trail->setPlaying(true);
    trail->advanceTime(kFrame);  // the line was reset too: nothing is pulled back to where it was
    EXPECT_EQ(Picture(*trail, 200, 100).countNot(0x000000), 0);
}

TEST(RibbonTrail, DrawnAsOneStripFadingTowardTheTail) {
    display::testing::CountingEngine counting;
    Engine& engine = counting.engine;
    auto trail = std::make_shared<RibbonTrail>(Texture::solid(8, 2, 0xFFFFFFFF), 20, 12);
    trail->setAlphaRatio(0.9);
    trail->setMovingRatio(0.5);
    trail->reset(20, 50);
    for (int i = 0; i < 60; ++i) lead(*trail, 20 + 3 * i, 50);
    engine.stage().addChild(trail);
    engine.advanceFrame(kFrame);
    EXPECT_EQ(engine.lastFrameDrawCalls(), 2);  // the background, then the strip
    EXPECT_EQ(engine.stage().hitTest({trail->segments()[3].x, 50}), &engine.stage());

    Picture picture(*trail, 200, 100);
    const auto& s = trail->segments();
    const int nearHead = picture.at(static_cast<int>(s[1].x), 50).r;
    const int nearTail = picture.at(static_cast<int>(s[14].x), 50).r;
    EXPECT_GT(nearHead, 180);
    EXPECT_NEAR(static_cast<double>(nearTail) / nearHead, std::pow(0.9, 13), 0.04);
    EXPECT_EQ(picture.at(static_cast<int>(s[1].x), 50 + 8).r, 0);  // 12 wide: 6 either side
}

TEST(RibbonTrail, NeedsTwoSegments) {
    EXPECT_THROW(RibbonTrail(nullptr, 1), std::invalid_argument);
}
