/*
 * Drives a Space through the fixture and checks when it reports that two bodies have begun to
 * overlap, and which bodies it can hold. A typical test registers listeners, makes bodies, moves
 * them and then steps, because listeners are heard only from inside a step. Calls to listeners set
 * up with record() collect in the fixture's `began`, which the test then counts or inspects. Later
 * tests cover membership: adding and removing, one space per body, rejected arguments and a space
 * that dies before its bodies.
 */
#include "platform/physics/Space.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "PhysicsFixture.h"

namespace physics::testing {
namespace {

// Against a body at the origin, two circles of radius 10 overlap when their centres are less than
// 20 apart: 5 touches, 100 does not.
constexpr Vec2 kTouching{5.0, 0.0};
constexpr Vec2 kApart{100.0, 0.0};

// What happens to the enemy before a frame is stepped.
enum class Move { Touch, Part, Leave, Return, Stay };

struct Script {
    // Also used as the test's name suffix, so googletest needs it unique and free of spaces and
    // punctuation.
    std::string name;
    std::vector<Move> frames;  // one move, then one step, each
    // Begin calls expected over the whole script, not per frame.
    std::size_t begins;

    // Lets googletest print the script's name in a failure instead of the raw bytes of the struct.
    friend std::ostream& operator<<(std::ostream& os, const Script& p) { return os << p.name; }
};

class BeginScript : public PhysicsFixture, public ::testing::WithParamInterface<Script> {};

TEST_P(BeginScript, FiresOncePerOverlap) {
    record(hero, enemy);
    make(hero, Shape::circle(10.0), {0.0, 0.0});
    // Starts apart, so a script without Touch expects no call at all.
    Body& other = make(enemy, Shape::circle(10.0), kApart);
    for (Move move : GetParam().frames) {
        if (move == Move::Touch) other.setPosition(kTouching);
        if (move == Move::Part) other.setPosition(kApart);
        // Removal leaves the body alive: it can still be moved while outside and added again
        // later.
        if (move == Move::Leave) space.remove(other);
        if (move == Move::Return) space.add(other);
        step();
    }
    EXPECT_EQ(began.size(), GetParam().begins);
}

using M = Move;
// In PartsForOneFrame the first Touch gives call 1, Part ends the overlap after a single step and
// the second Touch gives call 2. In OverlapsWhileOutside the body is moved while out of the space,
// so the only call comes with the step after Return. In AddedTwiceCountsOnce the body never left,
// so both Returns change nothing and the count stays 1.
INSTANTIATE_TEST_SUITE_P(
    Space, BeginScript,
    ::testing::Values(
        Script{"NeverTouching", {M::Stay, M::Stay}, 0},
        Script{"StaysOverlapping", {M::Touch, M::Stay, M::Stay, M::Stay, M::Stay, M::Stay}, 1},
        // Chipmunk keeps a separated pair's arbiter for a few steps; a quick return is still new.
        Script{"PartsForOneFrame", {M::Touch, M::Stay, M::Part, M::Touch, M::Stay}, 2},
        Script{"PartsForLong", {M::Touch, M::Part, M::Stay, M::Stay, M::Stay, M::Stay, M::Touch}, 2},
        Script{"LeavesAndComesBackOverlapping", {M::Touch, M::Leave, M::Return, M::Stay}, 2},
        Script{"OverlapsWhileOutside", {M::Leave, M::Touch, M::Stay, M::Return, M::Stay}, 1},
        Script{"AddedTwiceCountsOnce", {M::Touch, M::Return, M::Return, M::Stay}, 1}),
    [](const auto& info) { return info.param.name; });

// The listener's order holds whichever body the engine meets first.
struct Order {
    std::string name;
    bool heroMadeFirst;
    // Registers the listener as (enemy, hero) instead of (hero, enemy).
    bool listenReversed;

    friend std::ostream& operator<<(std::ostream& os, const Order& p) { return os << p.name; }
};

class ListenerOrder : public PhysicsFixture, public ::testing::WithParamInterface<Order> {};

TEST_P(ListenerOrder, GivesBodiesInTheListenersOrder) {
    const Order& order = GetParam();
    if (order.listenReversed) {
        record(enemy, hero);
    } else {
        record(hero, enemy);
    }
    Body* heroBody = nullptr;
    Body* enemyBody = nullptr;
    // Swaps only the order of creation; shapes and positions stay equal, so a difference in the
    // result can come only from that order.
    if (order.heroMadeFirst) {
        heroBody = &make(hero, Shape::circle(10.0), {0.0, 0.0});
        enemyBody = &make(enemy, Shape::box(8.0, 8.0), kTouching);
    } else {
        enemyBody = &make(enemy, Shape::box(8.0, 8.0), kTouching);
        heroBody = &make(hero, Shape::circle(10.0), {0.0, 0.0});
    }
    step();
    // Must stop the test on failure, since the lines below read began[0].
    ASSERT_EQ(began.size(), 1u);
    EXPECT_EQ(began[0].first, order.listenReversed ? enemyBody : heroBody);
    EXPECT_EQ(began[0].second, order.listenReversed ? heroBody : enemyBody);
    // The contact keeps the engine's own order, which may be either way round, so only the
    // presence of both bodies is checked.
    const bool engineHasBoth = (began[0].contactA == heroBody && began[0].contactB == enemyBody) ||
                               (began[0].contactA == enemyBody && began[0].contactB == heroBody);
    EXPECT_TRUE(engineHasBoth);
}

INSTANTIATE_TEST_SUITE_P(Space, ListenerOrder,
                         ::testing::Values(Order{"HeroFirst", true, false}, Order{"EnemyFirst", false, false},
                                           Order{"HeroFirstReversed", true, true},
                                           Order{"EnemyFirstReversed", false, true}),
                         [](const auto& info) { return info.param.name; });

TEST_F(PhysicsFixture, ListenersOfOneKindAndOfOtherPairsStayApart) {
    record(enemy, enemy);
    std::size_t heroEnemyCalls = 0;
    space.addBeginListener(hero, enemy, [&](Body&, Body&, std::span<const Contact>) { ++heroEnemyCalls; });
    make(enemy, Shape::circle(10.0), {0.0, 0.0});
    make(enemy, Shape::circle(10.0), kTouching);
    step(3);
    // Both bodies match both sides of the (enemy, enemy) pair, so a lookup that tried the two
    // orders separately would count 2 here.
    EXPECT_EQ(began.size(), 1u);  // once per overlap, not once per way round
    EXPECT_EQ(heroEnemyCalls, 0u);
}

TEST_F(PhysicsFixture, EveryListenerOfAPairRunsInTheOrderAdded) {
    std::vector<int> calls;
    space.addBeginListener(hero, enemy, [&](Body&, Body&, std::span<const Contact>) { calls.push_back(1); });
    // Names the same pair the other way round, yet must keep its place between the two (hero,
    // enemy) listeners.
    space.addBeginListener(enemy, hero, [&](Body&, Body&, std::span<const Contact>) { calls.push_back(2); });
    space.addBeginListener(hero, enemy, [&](Body&, Body&, std::span<const Contact>) { calls.push_back(3); });
    make(hero, Shape::circle(10.0), {0.0, 0.0});
    make(enemy, Shape::circle(10.0), kTouching);
    step();
    EXPECT_EQ(calls, (std::vector<int>{1, 2, 3}));
}

TEST_F(PhysicsFixture, AListenerAddedByAListenerHearsOfLaterOverlaps) {
    std::size_t added = 0;
    space.addBeginListener(hero, enemy, [&](Body&, Body&, std::span<const Contact>) {
        // The listener is itself running while it adds these, so storage that moved its callable
        // during the call would break it.
        for (int i = 0; i < 64; ++i) record(hero, enemy);  // enough to move every listener kept
        ++added;
    });
    make(hero, Shape::circle(10.0), {0.0, 0.0});
    Body& other = make(enemy, Shape::circle(10.0), kTouching);
    step();
    // The 64 recorders were added during this very overlap, so none of them hears of it.
    EXPECT_EQ(began.size(), 0u);
    // The pair has to part for a step, or moving it back would not count as a new overlap.
    other.setPosition(kApart);
    step();
    other.setPosition(kTouching);
    step();
    EXPECT_EQ(added, 2u);
    // The first 64 recorders hear the second overlap once each; the 64 added during it do not, or
    // this would be 128.
    EXPECT_EQ(began.size(), 64u);
}

TEST_F(PhysicsFixture, OneCallCarriesEveryPairOfShapesThatBeganTogether) {
    record(hero, enemy);
    // The hero's circles sit at x = -3 and 3, the enemy's at y = 4. Each distance is sqrt(9 + 16)
    // = 5, below the radius sum of 10, so both pairs of shapes begin in the same step.
    Body& a = make(hero, Shape::circle(5.0, {-3.0, 0.0}), {0.0, 0.0});
    a.addShape(Shape::circle(5.0, {3.0, 0.0}));
    Body& b = make(enemy, Shape::circle(5.0, {0.0, 4.0}), kApart);
    step();
    b.setPosition({0.0, 0.0});
    step();
    ASSERT_EQ(began.size(), 1u);
    EXPECT_EQ(began[0].contacts, 2u);
    // A third pair touching later is no new overlap.
    b.addShape(Shape::circle(5.0, {0.0, -4.0}));
    step();
    EXPECT_EQ(began.size(), 1u);
}

TEST_F(PhysicsFixture, AddingAndRemovingTwiceDoesNothingMore) {
    // The final false leaves the body outside the fixture's space, so the count starts from zero.
    Body& body = make(hero, Shape::circle(1.0), {}, false);
    Body& other = make(hero, Shape::circle(1.0), {}, false);
    space.add(body);
    space.add(body);
    space.add(other);
    EXPECT_EQ(space.bodyCount(), 2u);
    space.remove(body);
    space.remove(body);
    EXPECT_EQ(space.bodyCount(), 1u);
    EXPECT_FALSE(space.contains(body));
    EXPECT_TRUE(space.contains(other));
    EXPECT_EQ(other.space(), &space);
    EXPECT_EQ(body.space(), nullptr);
}

TEST_F(PhysicsFixture, ABodyIsInOneSpaceAtATime) {
    Body& body = make(hero, Shape::circle(1.0), {});
    Space second;
    EXPECT_THROW(second.add(body), std::logic_error);
    // Removing a body that belongs to another space does nothing: it neither throws nor takes the
    // body out of its real space.
    second.remove(body);
    EXPECT_TRUE(space.contains(body));
    space.remove(body);
    second.add(body);
    EXPECT_EQ(body.space(), &second);
    second.remove(body);
}

TEST_F(PhysicsFixture, RejectsBadArguments) {
    auto none = [](Body&, Body&, std::span<const Contact>) {};
    EXPECT_THROW(space.addBeginListener(CallbackType{}, enemy, none), std::invalid_argument);
    EXPECT_THROW(space.addBeginListener(hero, enemy, BeginListener{}), std::invalid_argument);
    EXPECT_THROW(space.step(0.0), std::invalid_argument);
    EXPECT_THROW(space.step(-kFrame), std::invalid_argument);
    // NaN compares false with every number, so a plain `dt <= 0` test would let it through.
    EXPECT_THROW(space.step(std::nan("")), std::invalid_argument);
}

TEST_F(PhysicsFixture, SpaceDestroyedFirstLetsItsBodiesGo) {
    auto early = std::make_unique<Space>();
    Body& body = make(hero, Shape::circle(1.0), {}, false);
    early->add(body);
    early.reset();
    // The dying space must clear the body's link to it; otherwise the body would point at freed
    // memory and the add below would be refused.
    EXPECT_EQ(body.space(), nullptr);
    space.add(body);
    EXPECT_EQ(space.bodyCount(), 1u);
}

}  // namespace
}  // namespace physics::testing
