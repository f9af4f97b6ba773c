#pragma once
// A mine. Stands in for the full class until it is built.
#include "framework/Extension/Optimization/PoolObject/Pool.h"
#include "game/Gll/Entity/Ennemy/EnemyStandIn.h"

namespace Vx {

class Mine : public EnemyStandIn {
  public:
    // The explosions of the current game scene (not owned); set by the scene before this pool.
    static inline Ludora::Pool* poolExplosion = nullptr;

    using EnemyStandIn::EnemyStandIn;
};

}  // namespace Vx
