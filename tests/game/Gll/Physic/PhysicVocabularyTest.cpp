/*
 * Pins down the vocabulary the physics uses to decide which bodies notice one another: the
 * callback kinds and the sensor bits. The kinds are checked for identity, then the filters are
 * compared pair by pair through `meets`, without a space. The parameterised encounters then put
 * the same filters on real shapes, so a listener call depends on both the kinds registered and the
 * bits on the shapes.
 */
#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <set>
#include <string>

#include "game/Gll/Physic/PhysicCbType.h"
#include "game/Gll/Physic/PhysicSensorGroupType.h"
#include "game/Gll/Physic/PhysicSensorMaskType.h"
#include "platform/physics/Space.h"

namespace Vx {
namespace {

using physics::Body;
using physics::CallbackType;
using physics::Contact;
using physics::InteractionFilter;
using physics::Shape;
using Group = PhysicSensorGroupType;
using Mask = PhysicSensorMaskType;

// The ids go into a set, so two kinds sharing an id would leave it with fewer than nine entries.
// Comparing addresses at the end shows that a second call returns the same object instead of
// making a new kind.
TEST(PhysicCbType, NineDistinctKindsMadeOnce) {
    const std::array<const CallbackType*, 9> kinds = {
        &PhysicCbType::CBTYPE_MISSILE(),       &PhysicCbType::CBTYPE_CHAIN_LINK(),
        &PhysicCbType::CBTYPE_MINE(),          &PhysicCbType::CBTYPE_HERO(),
        &PhysicCbType::CBTYPE_COLLECTABLE(),   &PhysicCbType::CBTYPE_ATTACK(),
        &PhysicCbType::CBTYPE_LASER_GUN(),     &PhysicCbType::CBTYPE_ASTEROID_BIG(),
        &PhysicCbType::CBTYPE_ASTEROID_SMALL()};
    std::set<std::uint32_t> ids;
    for (const CallbackType* kind : kinds) {
        EXPECT_FALSE(kind->isNone());
        ids.insert(kind->id());
    }
    EXPECT_EQ(ids.size(), kinds.size());
    EXPECT_EQ(&PhysicCbType::CBTYPE_MISSILE(), kinds[0]);
}

// The sensor bits of the game's bodies.
const InteractionFilter kHull{Group::HERO, InteractionFilter::kAllBits};
// A filter holds the body's own group first and the mask of what it wants to meet second.
const InteractionFilter kAttack{Group::ATTACK_OF_HERO, Mask::MISSILE_ATTACK};
const InteractionFilter kMissile{Group::ENNEMIES_ATTACKER, Mask::HERO_ENEMIES};
const InteractionFilter kLaser{Group::NEUTRAL_ATTACKER, Mask::HERO_ENEMIES};
const InteractionFilter kPickup{Group::COLLECTABLE_FOR_HERO, Mask::HERO_COLLECTABLE};
const InteractionFilter kRock{};  // mines and asteroids set nothing

// All 36 ordered pairs are tried, so the test also holds `meets` to being symmetric: attack with
// laser is false at row 1, column 3 and again at row 3, column 1. The diagonal covers two bodies
// of the same sort.
TEST(PhysicSensorBits, WhoMeetsWhom) {
    const std::array<InteractionFilter, 6> bodies = {kHull, kAttack, kMissile, kLaser, kPickup, kRock};
    // Rows and columns in the order above.
    const bool meets[6][6] = {
        /* hull    */ {true, true, true, true, true, true},
        /* attack  */ {true, true, true, false, false, true},
        /* missile */ {true, true, true, true, false, true},
        /* laser   */ {true, false, true, true, false, true},
        /* pickup  */ {true, false, false, false, true, true},
        /* rock    */ {true, true, true, true, true, true},
    };
    for (std::size_t i = 0; i < bodies.size(); ++i)
        for (std::size_t j = 0; j < bodies.size(); ++j)
            EXPECT_EQ(bodies[i].meets(bodies[j]), meets[i][j]) << "row " << i << ", column " << j;
}

// The kinds are kept as accessor functions, so a table entry holds no kind itself; the test body
// fetches it by calling them.
struct Encounter {
    std::string name;
    const CallbackType& (*firstKind)();
    InteractionFilter first;
    const CallbackType& (*secondKind)();
    InteractionFilter second;
    bool overlap;

    // GoogleTest prints the parameter through this operator when a case fails; without it the
    // output would be a dump of bytes.
    friend std::ostream& operator<<(std::ostream& os, const Encounter& e) { return os << e.name; }
};

class Encounters : public ::testing::TestWithParam<Encounter> {};

// Two bodies laid on one another in a space, with a listener for their two kinds.
TEST_P(Encounters, OverlapOnlyWhenTheirBitsAllowIt) {
    const Encounter& encounter = GetParam();
    physics::Space space;
    std::size_t calls = 0;
    // The listener is registered before the step, because the step is what reports the contact.
    space.addBeginListener(encounter.firstKind(), encounter.secondKind(),
                           [&](Body&, Body&, std::span<const Contact>) { ++calls; });
    Body a(encounter.firstKind());
    // The wedge spans x from 6 to 40 and the circle, centred at 20 with radius 12, spans 8 to 32.
    // They overlap from the start, so one step is enough and only the filters can keep the pair
    // apart.
    a.addShape(Shape::polygon({{6.0, -10.0}, {40.0, 0.0}, {6.0, 10.0}}, encounter.first));
    Body b(encounter.secondKind());
    b.addShape(Shape::circle(12.0, {}, encounter.second));
    b.setPosition({20.0, 0.0});
    space.add(a);
    space.add(b);
    space.step(1.0 / 60.0);
    // The count must be exactly one when the bits agree, even for two missiles, where both sides
    // of the listener are the same kind.
    EXPECT_EQ(calls, encounter.overlap ? 1u : 0u);
}

// The last argument turns `name` into the test's suffix, so names must be unique and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(PhysicSensorBits, Encounters,
                         ::testing::Values(Encounter{"LaserAndFireGunNever", &PhysicCbType::CBTYPE_LASER_GUN,
                                                     kLaser, &PhysicCbType::CBTYPE_ATTACK, kAttack, false},
                                           Encounter{"PickupAndMissileNever",
                                                     &PhysicCbType::CBTYPE_COLLECTABLE, kPickup,
                                                     &PhysicCbType::CBTYPE_MISSILE, kMissile, false},
                                           Encounter{"TwoMissilesDo", &PhysicCbType::CBTYPE_MISSILE, kMissile,
                                                     &PhysicCbType::CBTYPE_MISSILE, kMissile, true},
                                           Encounter{"HullAndPickupDo", &PhysicCbType::CBTYPE_HERO, kHull,
                                                     &PhysicCbType::CBTYPE_COLLECTABLE, kPickup, true}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace Vx
