#pragma once
// The heat-source attack, which draws the missiles. Stands in for the full class until it is built:
// born, configured and placed through the base.
#include "framework/Core/Asset/IPackAssets.h"
#include "framework/Extension/Optimization/PoolObject/Pool.h"
#include "game/Gll/Entity/VxEntityBase.h"
#include "platform/display/Juggler.h"
#include "platform/skeleton/WorldClock.h"

namespace Vx {

class HeatSource : public VxEntityBase {
  public:
    // The two missile pools are not owned.
    HeatSource(Ludora::IPackAssets*, Ludora::LuScene* luScene, physics::Space* physicSpace,
               std::shared_ptr<display::Sprite> layoutPlacement, std::string_view entityType,
               display::Juggler*, skeleton::WorldClock*, Ludora::Pool* poolMissile,
               Ludora::Pool* poolMissileChain)
        : VxEntityBase(luScene, physicSpace, std::move(layoutPlacement), std::string(entityType)) {
        (void)poolMissile, (void)poolMissileChain;
    }
};

}  // namespace Vx
