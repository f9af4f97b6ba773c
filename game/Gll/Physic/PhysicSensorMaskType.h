#pragma once

#include <cstdint>

namespace Vx {

// Names of the sensor masks (which groups a shape meets). A shape that sets none meets all.
struct PhysicSensorMaskType {
    static constexpr std::uint32_t HERO_ENEMIES = 0x7;
    static constexpr std::uint32_t HERO_COLLECTABLE = 0x9;
    static constexpr std::uint32_t MISSILE_ATTACK = 0x3;
};

}  // namespace Vx
