/*
 * Checks how a body behaves as its shapes, position, kind and lifetime change. The collision tests
 * use PhysicsFixture: they make bodies in its space, step it, and count the begin events that
 * listeners append to began. Listeners run from inside a step, so a change to a body shows up
 * there after a following step. The centre of mass tests use a bare Body with no space.
 */
#include "platform/physics/Body.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "PhysicsFixture.h"

namespace physics::testing {
namespace {

constexpr Vec2 kOrigin{0.0, 0.0};
const Shape kNear = Shape::circle(10.0);               // overlaps the hero
const Shape kFar = Shape::circle(10.0, {200.0, 0.0});  // does not
// Centred on its body: with the body at x = 5 it spans 0 to 10 and so overlaps the hero's circle.
const Shape kFarBox = Shape::box(10.0, 10.0);          // placed far by the body below

// Replacing the shapes of a body while it is in the space, as a pickup does when it takes a type.
struct Replacement {
    std::string name;
    Shape before;
    Shape after;
    std::size_t beginsAfterReplacing;
    std::size_t beginsAfterComingBack;  // once the enemy has gone away and come back

    friend std::ostream& operator<<(std::ostream& os, const Replacement& p) { return os << p.name; }
};

class ShapesReplaced : public PhysicsFixture, public ::testing::WithParamInterface<Replacement> {};

TEST_P(ShapesReplaced, WhileTheBodyIsInTheSpace) {
    record(hero, enemy);
    make(hero, kNear, kOrigin);
    Body& other = make(enemy, GetParam().before, {5.0, 0.0});
    step(2);
    // The old shape may already have caused a begin event, as it does in the cases that start
    // near, so later counts are taken relative to this one.
    const std::size_t before = began.size();
    other.clearShapes();
    other.addShape(GetParam().after);
    step(2);
    EXPECT_EQ(began.size() - before, GetParam().beginsAfterReplacing);
    // Moving away ends the overlap, so coming back counts as a second begin. In NearToFar the
    // shape's own offset puts it at x = 205 on return, so the count stays 0.
    other.setPosition({1000.0, 0.0});
    step(2);
    other.setPosition({5.0, 0.0});
    step(2);
    EXPECT_EQ(began.size() - before, GetParam().beginsAfterComingBack);
    EXPECT_EQ(other.shapes().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Body, ShapesReplaced,
                         ::testing::Values(Replacement{"FarToNear", kFar, kNear, 1, 2},
                                           Replacement{"NearToFar", kNear, kFar, 0, 0},
                                           Replacement{"NearToNearBox", kNear, kFarBox, 1, 2}),
                         [](const auto& info) { return info.param.name; });

// The game's shapes that do not sit on their origin: a missile's or the plane's hull (a triangle
// from x = 6 to the nose) and a laser's beam (from the gun across the screen).
TEST(Body, TheCentreOfMassIsTheShapesAreaWeightedCentreAsTheBodyIsPosed) {
    constexpr double kPi = 3.141592653589793;
    // The expected point is the shapes' local centre, turned by the rotation and added to the
    // position. The hull's centre is at x = (6 + 36 + 6) / 3 = 16, giving 516 facing right and 484
    // facing left. The beam's centre, 400 along, turns from x into y. Circles weigh by radius
    // squared: (4 * 0 + 1 * 10) / 5 = 2.
    struct Case {
        const char* name;
        std::vector<Shape> shapes;
        Vec2 at;
        double rotation;
        Vec2 expected;
    } cases[] = {
        {"no shape", {}, {40, 50}, 1.0, {40, 50}},
        {"circle on the origin", {Shape::circle(12)}, {40, 50}, 0.7, {40, 50}},
        {"circle off the origin, turned", {Shape::circle(3, {10, 0})}, {40, 50}, kPi / 2, {40, 60}},
        {"hull, facing right", {Shape::polygon({{6, -8}, {36, 0}, {6, 8}})}, {500, 300}, 0, {516, 300}},
        {"hull, facing left", {Shape::polygon({{6, -8}, {36, 0}, {6, 8}})}, {500, 300}, kPi, {484, 300}},
        {"beam downwards", {Shape::rectangle({0, -1.5, 800, 3})}, {420, 0}, kPi / 2, {420, 400}},
        {"two circles by their areas", {Shape::circle(2), Shape::circle(1, {10, 0})}, {0, 0}, 0, {2, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Body body;
        for (const Shape& shape : c.shapes) body.addShape(shape);
        body.setPosition(c.at);
        body.setRotation(c.rotation);
        EXPECT_NEAR(body.centerOfMass().x, c.expected.x, 1e-9);
        EXPECT_NEAR(body.centerOfMass().y, c.expected.y, 1e-9);
    }
}

TEST(Body, TheCentreOfMassFollowsTheShapesWhenTheyAreReplaced) {
    Body body;
    body.setPosition({100, 100});
    body.addShape(Shape::circle(5, {20, 0}));
    EXPECT_NEAR(body.centerOfMass().x, 120, 1e-9);
    // With no shapes left the centre falls back to the body's position, 100, instead of keeping
    // the 120 of the removed circle.
    body.clearShapes();
    EXPECT_NEAR(body.centerOfMass().x, 100, 1e-9);
    body.addShape(Shape::box(10, 10));
    EXPECT_NEAR(body.centerOfMass().x, 100, 1e-9);
}

TEST_F(PhysicsFixture, ShapesClearedInAListenerEndTheOverlap) {
    Body& other = make(enemy, kNear, {5.0, 0.0});
    make(hero, kNear, kOrigin);
    space.addBeginListener(hero, enemy, [&](Body&, Body& b, std::span<const Contact>) {
        // Clears the shapes while the space is stepping. The overlap must count as over, so that
        // the shape added after the step begins a new one and the listener runs a second time.
        b.clearShapes();
        began.push_back({});
    });
    step();
    other.addShape(kNear);
    step();
    EXPECT_EQ(began.size(), 2u);
}

TEST_F(PhysicsFixture, ListenersReachTheEntityAndTheCurrentKind) {
    int entity = 0;
    CallbackType mine = CallbackType::create();
    // The listener is for hero and mine, so nothing is recorded if the space still treats the body
    // as the enemy kind it was made with.
    record(hero, mine);
    make(hero, kNear, kOrigin);
    Body& other = make(enemy, kNear, {500.0, 0.0});
    other.setUserData(&entity);
    // The body is already in the space, but out of reach at x = 500, when its kind changes; the
    // overlap starts after that.
    other.setCallbackType(mine);
    other.setPosition({5.0, 0.0});
    step();
    ASSERT_EQ(began.size(), 1u);
    EXPECT_EQ(began[0].second->userData(), &entity);
}

TEST_F(PhysicsFixture, DestroyingABodyTakesItOut) {
    record(hero, enemy);
    Body& heroBody = make(hero, kNear, kOrigin);
    Body& other = make(enemy, kNear, {5.0, 0.0});
    step();
    // The body is destroyed without a call to remove first, so its destruction alone has to take
    // it out of the space.
    destroy(other);
    EXPECT_EQ(space.bodyCount(), 1u);
    step();
    Body& again = make(enemy, kNear, {5.0, 0.0});
    step();
    ASSERT_EQ(began.size(), 2u);
    // The first entry's second pointer refers to the destroyed body, so the checks look at the
    // second entry alone.
    EXPECT_EQ(began[1].second, &again);
    EXPECT_EQ(began[1].first, &heroBody);
}

}  // namespace
}  // namespace physics::testing
