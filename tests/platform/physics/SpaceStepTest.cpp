// Changes asked for while the space steps, and kinematic pairs of every shape kind.
#include <gtest/gtest.h>

#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "PhysicsFixture.h"
#include "platform/physics/Space.h"

namespace physics::testing {
namespace {

constexpr Vec2 kOrigin{0.0, 0.0};
// Two circles of radius 10 at this distance overlap from the start, so the begin listener runs in
// the first step.
constexpr Vec2 kTouching{5.0, 0.0};

struct Request {
    bool add;
    int body;  // 0 the visitor, which starts outside; 1 the enemy, which starts inside
};

// The two flags say which bodies must be in the space once the step has returned.
struct Changes {
    std::string name;
    std::vector<Request> inListener;
    bool visitorIn;
    bool enemyIn;

    friend std::ostream& operator<<(std::ostream& os, const Changes& p) { return os << p.name; }
};

class ChangesDuringStep : public PhysicsFixture, public ::testing::WithParamInterface<Changes> {};

// The begin listener issues the requests while the space is stepping and then samples the space
// before it returns. The samples must show the old state, while the checks after the step must
// show the requests carried out.
TEST_P(ChangesDuringStep, AreCarriedOutAfterTheStepInOrder) {
    make(hero, Shape::circle(10.0), kOrigin);
    Body& enemyBody = make(enemy, Shape::circle(10.0), kTouching);
    // Small and far from the others, so adding it starts no overlap that would call the listener
    // again.
    Body& visitor = make(hero, Shape::circle(1.0), {300.0, 300.0}, false);
    // Indexed by Request::body, so the order must match the numbers described there.
    Body* bodies[] = {&visitor, &enemyBody};
    std::size_t countInside = 0;
    bool visitorInside = false;
    space.addBeginListener(hero, enemy, [&](Body&, Body&, std::span<const Contact>) {
        for (const Request& request : GetParam().inListener) {
            if (request.add) {
                space.add(*bodies[request.body]);
            } else {
                space.remove(*bodies[request.body]);
            }
        }
        countInside = space.bodyCount();
        visitorInside = space.contains(visitor);
    });
    step();
    EXPECT_EQ(countInside, 2u);  // nothing changed inside the step
    EXPECT_FALSE(visitorInside);
    EXPECT_EQ(space.contains(visitor), GetParam().visitorIn);
    EXPECT_EQ(space.contains(enemyBody), GetParam().enemyIn);
    // The 1 is the hero, which no request touches, and each flag adds 0 or 1: AddOne gives 1 + 1 +
    // 1 = 3, RemoveTheOther gives 1.
    EXPECT_EQ(space.bodyCount(), 1u + GetParam().visitorIn + GetParam().enemyIn);
}

// For each body the last request decides. In RemoveTwiceAddOnce the enemy ends up inside, although
// removes outnumber adds, and removing the visitor while it is outside changes nothing.
INSTANTIATE_TEST_SUITE_P(
    Space, ChangesDuringStep,
    ::testing::Values(Changes{"RemoveTheOther", {{false, 1}}, false, false},
                      Changes{"AddOne", {{true, 0}}, true, true},
                      Changes{"AddTwice", {{true, 0}, {true, 0}}, true, true},
                      Changes{"AddThenRemove", {{true, 0}, {false, 0}}, false, true},
                      Changes{"RemoveThenAdd", {{false, 1}, {true, 1}}, false, true},
                      Changes{"RemoveOneNotIn", {{false, 0}}, false, true},
                      Changes{"RemoveTwiceAddOnce", {{false, 1}, {false, 1}, {true, 1}}, false, true}),
    [](const auto& info) { return info.param.name; });

// How a listener retires the missile it was handed.
enum class Death { Remove, RemoveAndDestroy, Destroy };

class MissileDeath : public PhysicsFixture, public ::testing::WithParamInterface<Death> {};

// A missile touching the plane and a mine in one step dies once: it takes no further part.
TEST_P(MissileDeath, TakesItOutOfEveryLaterListenerOfTheStep) {
    CallbackType mine = CallbackType::create();
    // The enemy kind plays the missile. It lies 5 from the plane on one side and 5 from the mine
    // on the other, so both pairs begin in the same step.
    make(enemy, Shape::circle(10.0), kOrigin);
    make(hero, Shape::circle(10.0), {-5.0, 0.0});
    make(mine, Shape::circle(10.0), {5.0, 0.0});
    std::size_t calls = 0;
    // Both listeners name the enemy kind second, so the missile arrives as the second body in
    // either.
    auto kill = [&](Body&, Body& victim, std::span<const Contact>) {
        ++calls;
        // Removal has to come before destruction, because victim refers to a freed body once
        // destroy has run.
        if (GetParam() != Death::Destroy) space.remove(victim);
        if (GetParam() != Death::Remove) destroy(victim);
    };
    space.addBeginListener(hero, enemy, kill);
    space.addBeginListener(mine, enemy, kill);
    step();
    // Whichever pair is reported first takes the missile out, and the other listener must then not
    // be called with it.
    EXPECT_EQ(calls, 1u);
    EXPECT_EQ(space.bodyCount(), 2u);
    // One more step over the two survivors shows that the space can go on after the missile's
    // memory may have been freed.
    step();
}

INSTANTIATE_TEST_SUITE_P(Space, MissileDeath,
                         ::testing::Values(Death::Remove, Death::RemoveAndDestroy, Death::Destroy));

TEST_F(PhysicsFixture, AThrowingListenerLeavesTheSpaceUsable) {
    Body& other = make(enemy, Shape::circle(10.0), kTouching);
    make(hero, Shape::circle(10.0), kOrigin);
    space.addBeginListener(hero, enemy, [&](Body&, Body&, std::span<const Contact>) {
        // Requested before the throw, so it must still be carried out although the exception cuts
        // the step short.
        space.remove(other);
        throw std::runtime_error("listener failed");
    });
    EXPECT_THROW(step(), std::runtime_error);
    // If the space still counted as stepping, the next step would be refused as a nested one.
    EXPECT_FALSE(space.isStepping());
    EXPECT_FALSE(space.contains(other));
    EXPECT_NO_THROW(step());
}

TEST_F(PhysicsFixture, SteppingFromAListenerIsRefused) {
    make(hero, Shape::circle(10.0), kOrigin);
    make(enemy, Shape::circle(10.0), kTouching);
    bool refused = false;
    space.addBeginListener(hero, enemy, [&](Body&, Body&, std::span<const Contact>) {
        try {
            space.step(kFrame);
        } catch (const std::logic_error&) {
            refused = true;
        }
    });
    step();
    EXPECT_TRUE(refused);
}

// Two kinematic bodies of any shape kinds meet, and only when the shapes themselves overlap.
struct Pair {
    std::string name;
    Shape a;
    Shape b;
    // Position and rotation apply to the second body; the first stays unturned at the origin.
    Vec2 bAt;
    double bRotation;
    bool meet;

    friend std::ostream& operator<<(std::ostream& os, const Pair& p) { return os << p.name; }
};

class KinematicPair : public PhysicsFixture, public ::testing::WithParamInterface<Pair> {};

TEST_P(KinematicPair, MeetsAsSensors) {
    record(hero, enemy);
    make(hero, GetParam().a, kOrigin);
    Body& b = make(enemy, GetParam().b, GetParam().bAt);
    // The body is already in the space when it is turned, so the new rotation has to take effect
    // there before the first step.
    b.setRotation(GetParam().bRotation);
    // The overlap lasts through both frames but must be reported once.
    step(2);
    EXPECT_EQ(began.size(), GetParam().meet ? 1u : 0u);
}

// Its back edge is at x = 6 and its nose at x = 30, away from the body's origin. Placed at x = -28
// the nose reaches x = 2, inside a circle of radius 4 at the origin.
const Shape kTriangle = Shape::polygon({{6.0, -5.0}, {30.0, 0.0}, {6.0, 5.0}});
// Starts at the body's origin and extends 800 along local x, so a turn swings it around one end.
// From (0, -400) a quarter turn makes it run from y = -400 to 400, through the box; from (-400, 0)
// it stays near x = -400 and misses.
const Shape kBeam = Shape::rectangle({0.0, -1.5, 800.0, 3.0});
constexpr double kQuarterTurn = 1.5707963267948966;

// The circle pairs sit on either side of the limit: radii of 10 and 10 meet at a distance of 19
// but not at 21.
INSTANTIATE_TEST_SUITE_P(
    Space, KinematicPair,
    ::testing::Values(
        Pair{"CircleCircle", Shape::circle(10.0), Shape::circle(10.0), {19.0, 0.0}, 0.0, true},
        Pair{"CircleCircleApart", Shape::circle(10.0), Shape::circle(10.0), {21.0, 0.0}, 0.0, false},
        Pair{"CircleOffsetCircle",
             Shape::circle(10.0),
             Shape::circle(5.0, {-20.0, 0.0}),
             {30.0, 0.0},
             0.0,
             true},
        Pair{"CircleTriangleNose", Shape::circle(4.0), kTriangle, {-28.0, 0.0}, 0.0, true},
        // The triangle's bounding box holds the circle, the triangle does not.
        Pair{"CircleTriangleBesideTheNose", Shape::circle(1.0), kTriangle, {-26.0, -4.0}, 0.0, false},
        Pair{"BeamAcrossBox", Shape::box(10.0, 10.0), kBeam, {-400.0, 4.0}, 0.0, true},
        Pair{"BeamTurnedAwayFromBox", Shape::box(10.0, 10.0), kBeam, {-400.0, 0.0}, kQuarterTurn, false},
        Pair{"BeamTurnedOntoBox", Shape::box(10.0, 10.0), kBeam, {0.0, -400.0}, kQuarterTurn, true},
        Pair{"TriangleTriangle", kTriangle, kTriangle, {20.0, 0.0}, 0.0, true}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace physics::testing
