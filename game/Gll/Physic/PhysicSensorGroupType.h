#pragma once

#include <cstdint>

namespace Vx {

// Names of the sensor group bits (what a shape is). The shapes write the numbers themselves.
struct PhysicSensorGroupType {
    static constexpr std::uint32_t HERO = 0x1;
    static constexpr std::uint32_t ENNEMIES_ATTACKER = 0x2;
    static constexpr std::uint32_t NEUTRAL_ATTACKER = 0x4;
    static constexpr std::uint32_t COLLECTABLE_FOR_HERO = 0x8;
    static constexpr std::uint32_t ATTACK_OF_HERO = 0x1;
};

}  // namespace Vx
