#pragma once
// A big asteroid, which splits into small ones. Stands in for the full class until it is built.
#include "framework/Extension/Optimization/PoolObject/Pool.h"
#include "game/Gll/Entity/Ennemy/EnemyStandIn.h"

namespace Vx {

class AsteroidBig : public EnemyStandIn {
  public:
    // The explosions of the current game scene (not owned); set by the scene before this pool.
    static inline Ludora::Pool* poolExplosion = nullptr;
    // The small asteroids it splits into (not owned); set by the scene before its big asteroids.
    static inline Ludora::Pool* poolAsteroidSmall = nullptr;

    using EnemyStandIn::EnemyStandIn;
};

}  // namespace Vx
