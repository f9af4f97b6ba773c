/*
 * Checks which pairs of interaction filters let two shapes meet. Each table row holds two filters
 * and the expected answer. The test puts the question to meets in both directions, then gives the
 * filters to two overlapping circles and counts the begin events of one step.
 */
#include "platform/physics/InteractionFilter.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "PhysicsFixture.h"
#include "platform/physics/Shape.h"

namespace physics::testing {
namespace {

constexpr std::uint32_t kAll = InteractionFilter::kAllBits;

// The first number of a filter is its group, the second its mask, and both directions must share a
// bit. For {2, kAll} and {1, 1}, 1 & kAll is not zero but 2 & 1 is, so they do not meet.
struct FilterPair {
    std::string name;
    InteractionFilter a;
    InteractionFilter b;
    bool meet;

    friend std::ostream& operator<<(std::ostream& os, const FilterPair& p) { return os << p.name; }
};

class FilterPairs : public PhysicsFixture, public ::testing::WithParamInterface<FilterPair> {};

// The rule, and the engine's verdict on two overlapping sensors, agree both ways round.
TEST_P(FilterPairs, MeetIffEachGroupIsInTheOthersMask) {
    const FilterPair& pair = GetParam();
    EXPECT_EQ(pair.a.meets(pair.b), pair.meet);
    EXPECT_EQ(pair.b.meets(pair.a), pair.meet);
    record(hero, enemy);
    // Radii of 10 at a distance of 5 overlap well, so a missing begin event can come from the
    // filters alone.
    make(hero, Shape::circle(10.0, {}, pair.a), {0.0, 0.0});
    make(enemy, Shape::circle(10.0, {}, pair.b), {5.0, 0.0});
    step();
    EXPECT_EQ(began.size(), pair.meet ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Space, FilterPairs,
    ::testing::Values(
        // Chipmunk's own group would keep two shapes of one group apart; ours must not.
        FilterPair{"DefaultsMeet", {}, {}, true}, FilterPair{"SameGroupMeets", {2, 2}, {2, 2}, true},
        FilterPair{"GroupZeroMeetsNothing", {0, kAll}, {}, false},
        FilterPair{"MaskZeroMeetsNothing", {1, 0}, {}, false},
        FilterPair{"OneWayIsNotEnough", {2, kAll}, {1, 1}, false},
        FilterPair{"CrossedBitsMeet", {1, 2}, {2, 1}, true},
        FilterPair{"HalfCrossedBitsDoNot", {1, 2}, {2, 2}, false},
        FilterPair{"TopBitCounts", {0x80000000u, 0x80000000u}, {0x80000000u, kAll}, true},
        FilterPair{"LaserAndFireGun", {4, 7}, {1, 3}, false},
        FilterPair{"PickupAndMissile", {8, 9}, {2, 7}, false},
        FilterPair{"PickupAndHull", {8, 9}, {1, kAll}, true},
        FilterPair{"TwoMissiles", {2, 7}, {2, 7}, true}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace physics::testing
