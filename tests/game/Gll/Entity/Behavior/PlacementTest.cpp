/*
 * Runs two screen-wrap rules over tables of positions on an 800 by 450 screen. For each row,
 * check() applies the rule to a fresh object and compares the return value, the new point and the
 * rotation, which must not change.
 */
#include "game/Gll/Entity/Behavior/Placement.h"

#include <gtest/gtest.h>

#include <numbers>

#include "platform/display/Quad.h"
#include "tests/game/Gll/GameplayFixture.h"

namespace {

constexpr double kPi = std::numbers::pi;

struct Case {
    double x, y, rotation;
    double expectX, expectY;
    bool moved;
};

class PlacementTest : public test::GameplayTest {
  protected:
    void check(bool (*rule)(double, display::DisplayObject&), double r, const Case& c) {
        display::Quad o(1, 1);
        o.setPosition(c.x, c.y);
        o.setRotation(c.rotation);
        EXPECT_EQ(rule(r, o), c.moved) << c.x << "," << c.y << " heading " << c.rotation;
        EXPECT_DOUBLE_EQ(o.x(), c.expectX) << c.x << "," << c.y;
        EXPECT_DOUBLE_EQ(o.y(), c.expectY) << c.x << "," << c.y;
        EXPECT_DOUBLE_EQ(o.rotation(), c.rotation);
    }
};

// With a margin of 30 an object must be strictly past it: y = 480 stays, 481 goes to -15, and -31
// goes to 450 + 15 = 465. Both axes can wrap in one call.
TEST_F(PlacementTest, MarginWrapComesBackHalfTheMarginBeyondTheOppositeEdge) {
    const Case cases[] = {
        {400, 481, 0, 400, -15, true},  {400, 480, 0, 400, 480, false}, {400, -31, 0, 400, 465, true},
        {400, -30, 0, 400, -30, false}, {831, 200, 0, -15, 200, true},  {-31, 200, 0, 815, 200, true},
        {-30, 200, 0, -30, 200, false}, {831, 481, 0, -15, -15, true},  {830, 200, 2, 830, 200, false},
    };
    for (const Case& c : cases) check(Vx::Placement::SetMirrorPlacement2, 30, c);
}

// Here the wrap starts right past the edge and lands the full margin of 20 beyond the other one: y
// = 451 goes to -20 when heading down and stays when heading up. At x = 801 a heading of pi / 2
// does not count as going right.
TEST_F(PlacementTest, HeadingWrapOnlyCarriesObjectsHeadingFurtherOut) {
    const Case cases[] = {
        {400, 451, kPi / 2, 400, -20, true},
        {400, 451, -kPi / 2, 400, 451, false},
        {400, -1, -kPi / 2, 400, 470, true},
        {400, -1, kPi / 2, 400, -1, false},
        {-1, 200, kPi, 820, 200, true},
        {-1, 200, 0, -1, 200, false},
        {801, 200, 0, -20, 200, true},
        {801, 200, kPi / 2, 801, 200, false},
        {-1, 200, -kPi / 2 - 0.1, 820, 200, true},
        {801, 451, kPi / 4, -20, -20, true},
    };
    for (const Case& c : cases) check(Vx::Placement::SetMirrorPlacement, 20, c);
}

}  // namespace
