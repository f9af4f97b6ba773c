/*
 * Copies position and rotation from a physics body to a sprite, then from that sprite to a second
 * body, and compares both ends with the case's numbers.
 */
#include "framework/Extension/Engine/LuPhysicSync.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/display/Quad.h"

using namespace Ludora;

namespace {
constexpr double kPi = 3.14159265358979323846;
}

TEST(LuPhysicSync, CopiesPositionAndRotationEitherWayAndNothingElse) {
    struct Case {
        double x, y, rotation;
        double displayRotation;  // what the display side holds: within [−π, π]
    } cases[] = {
        {100, 164.75, 0, 0},
        {-10, 820, kPi / 2, kPi / 2},
        {3.5, -2, -3, -3},
        {0, 0, 4, 4 - 2 * kPi},
    };
    for (const Case& c : cases) {
        physics::Body body;
        display::Quad sprite(10, 10);
        // A scale other than 1 shows that the copy leaves it alone.
        sprite.setScale(2);
        body.setPosition({c.x, c.y});
        body.setRotation(c.rotation);
        LuPhysicSync::SetDisplayObjectPosWithPhysicBodyPos(sprite, body);
        EXPECT_DOUBLE_EQ(sprite.x(), c.x);
        EXPECT_DOUBLE_EQ(sprite.y(), c.y);
        EXPECT_NEAR(sprite.rotation(), c.displayRotation, 1e-12);
        EXPECT_DOUBLE_EQ(sprite.scaleX(), 2);

        // A fresh body, so whatever it holds afterwards came from the sprite.
        physics::Body back;
        LuPhysicSync::SetPhysicBodyPosWithDisplayObjectPos(sprite, back);
        EXPECT_EQ(back.position(), (physics::Vec2{c.x, c.y}));
        // The same heading, whichever way round it is written.
        EXPECT_NEAR(std::cos(back.rotation()), std::cos(c.rotation), 1e-12);
        // Angles cannot be compared directly: 4 radians comes back as 4 − 2π, about −2.283, with
        // the same sine and cosine.
        EXPECT_NEAR(std::sin(back.rotation()), std::sin(c.rotation), 1e-12);
    }
}
