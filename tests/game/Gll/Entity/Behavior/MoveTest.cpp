/*
 * Steers a Quad towards a target through SetMoveToTarget and compares its rotation and position
 * with worked-out values. The table covers one step from several starting headings; the last test
 * repeats the call to show that the turning direction holds.
 */
#include "game/Gll/Entity/Behavior/Move.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/display/Quad.h"
#include "tests/game/Gll/GameplayFixture.h"

namespace {

struct Case {
    const char* what;
    double rotation;
    double targetAngle;  // direction of the target seen from the object
    double expectRotation;
};

class MoveTest : public test::GameplayTest {};

TEST_F(MoveTest, TurnsAtMostOneStepTheWayTheRulesSayThenAdvances) {
    const double s = 0.05, speed = 4;
    const Case cases[] = {
        {"target below, heading right: turns clockwise", 0, std::atan2(100, 0), 0.05},
        {"across the seam heading left: through +pi", 3.0, -3.0, 3.0 + s},
        {"across the seam heading left, the other way", -3.0, 3.0, -3.0 - s},
        {"within one step: no snap", 0.3, 0.32, 0.3},
        {"heading right, target behind on the other side: through 0", 1.4, -2.9, 1.4 - s},
    };
    for (const Case& c : cases) {
        display::Quad o(1, 1);
        o.setPosition(400, 200);
        o.setRotation(c.rotation);
        const double tx = 400 + 100 * std::cos(c.targetAngle), ty = 200 + 100 * std::sin(c.targetAngle);
        Vx::Move::SetMoveToTarget(o, tx, ty, s, speed, 0, 1);
        EXPECT_NEAR(o.rotation(), c.expectRotation, 1e-9) << c.what;
        // The advance uses the rotation after the turn, so the expected point is built from
        // o.rotation() and not from c.rotation.
        EXPECT_NEAR(o.x(), 400 + std::cos(o.rotation()) * speed, 1e-9) << c.what;
        EXPECT_NEAR(o.y(), 200 + std::sin(o.rotation()) * speed, 1e-9) << c.what;
    }
}

TEST_F(MoveTest, KeepsTurningTheLongWayThroughZeroUntilItHeadsLeft) {
    display::Quad o(1, 1);
    o.setPosition(400, 200);
    o.setRotation(1.4);
    const double tx = 400 + 1000 * std::cos(-2.9), ty = 200 + 1000 * std::sin(-2.9);
    // With speed 0 the object stays put and the target keeps its angle of -2.9. The shorter way
    // from 1.4 is 1.98 up through pi, yet it turns down: 40 steps of 0.05 end at -0.6, still
    // heading right.
    for (int i = 0; i < 40; ++i) Vx::Move::SetMoveToTarget(o, tx, ty, 0.05, 0, 0, 1);
    EXPECT_NEAR(o.rotation(), 1.4 - 40 * 0.05, 1e-9);
}

}  // namespace
