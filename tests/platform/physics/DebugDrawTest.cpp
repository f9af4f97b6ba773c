/*
 * Runs debugDraw over a small space and checks the positions and colours it hands to its sink.
 * Recorder is that sink: it draws nothing and keeps the circles, polygons and segments it
 * receives. The test then compares these with coordinates worked out from each body's position and
 * rotation.
 */
#include "platform/physics/DebugDraw.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "PhysicsFixture.h"

namespace physics::testing {
namespace {

constexpr double kQuarterTurn = 1.5707963267948966;

struct Recorder : DebugSink {
    struct Circle {
        Vec2 centre;
        double radius;
        std::uint32_t rgb;
    };
    std::vector<Circle> circles;
    std::vector<std::vector<Vec2>> polygons;
    std::vector<std::uint32_t> polygonColours;
    std::vector<std::pair<Vec2, Vec2>> segments;

    void circle(Vec2 centre, double radius, DebugColor outline, DebugColor) override {
        circles.push_back({centre, radius, outline.rgb});
    }
    void polygon(std::span<const Vec2> points, DebugColor outline, DebugColor) override {
        // A span does not own its points, so they are copied to outlast the call.
        polygons.emplace_back(points.begin(), points.end());
        polygonColours.push_back(outline.rgb);
    }
    void segment(Vec2 from, Vec2 to, DebugColor) override { segments.emplace_back(from, to); }
};

void expectNear(Vec2 actual, Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-9);
    EXPECT_NEAR(actual.y, expected.y, 1e-9);
}

TEST_F(PhysicsFixture, DebugDrawPutsShapesWhereTheBodiesAre) {
    Body& turned = make(hero, Shape::rectangle({0.0, -1.0, 20.0, 2.0}), {100.0, 50.0});
    turned.addShape(Shape::circle(5.0, {10.0, 0.0}));
    // The quarter turn sends local +x to +y. The circle's centre, 10 along, lands at y = 50 + 10 =
    // 60, and its segment ends one radius further, at 65. The rectangle, 20 long, runs from y = 50
    // to 70 and reaches 1 to either side of x = 100.
    turned.setRotation(kQuarterTurn);  // facing down the screen
    make(enemy, Shape::box(4.0, 4.0), {0.0, 0.0});
    make(enemy, Shape::box(4.0, 4.0), {300.0, 0.0}, false);  // outside: not drawn

    Recorder sink;
    debugDraw(space, sink);

    ASSERT_EQ(sink.circles.size(), 1u);
    expectNear(sink.circles[0].centre, {100.0, 60.0});
    EXPECT_EQ(sink.circles[0].radius, 5.0);
    ASSERT_EQ(sink.segments.size(), 1u);
    expectNear(sink.segments[0].second, {100.0, 65.0});

    // Bodies are drawn in the space's order, which is the order added while none has left.
    ASSERT_EQ(sink.polygons.size(), 2u);
    ASSERT_EQ(sink.polygons[0].size(), 4u);
    for (Vec2 p : sink.polygons[0]) {
        EXPECT_NEAR(p.x, 100.0, 1.0 + 1e-9);
        EXPECT_TRUE(std::abs(p.y - 50.0) < 1e-9 || std::abs(p.y - 70.0) < 1e-9);
    }
    // Kinds are told apart by colour.
    EXPECT_NE(sink.polygonColours[0], sink.polygonColours[1]);
}

}  // namespace
}  // namespace physics::testing
