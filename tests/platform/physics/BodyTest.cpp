#include "platform/physics/Body.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "PhysicsFixture.h"

namespace physics::testing {
namespace {

constexpr Vec2 kOrigin{0.0, 0.0};
const Shape kNear = Shape::circle(10.0);               // overlaps the hero
const Shape kFar = Shape::circle(10.0, {200.0, 0.0});  // does not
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
    const std::size_t before = began.size();
    other.clearShapes();
    other.addShape(GetParam().after);
    step(2);
    EXPECT_EQ(began.size() - before, GetParam().beginsAfterReplacing);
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

TEST_F(PhysicsFixture, ShapesClearedInAListenerEndTheOverlap) {
    Body& other = make(enemy, kNear, {5.0, 0.0});
    make(hero, kNear, kOrigin);
    space.addBeginListener(hero, enemy, [&](Body&, Body& b, std::span<const Contact>) {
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
    record(hero, mine);
    make(hero, kNear, kOrigin);
    Body& other = make(enemy, kNear, {500.0, 0.0});
    other.setUserData(&entity);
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
    destroy(other);
    EXPECT_EQ(space.bodyCount(), 1u);
    step();
    Body& again = make(enemy, kNear, {5.0, 0.0});
    step();
    ASSERT_EQ(began.size(), 2u);
    EXPECT_EQ(began[1].second, &again);
    EXPECT_EQ(began[1].first, &heroBody);
}

}  // namespace
}  // namespace physics::testing
