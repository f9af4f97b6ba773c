#pragma once
// A laser gun. Stands in for the full class until it is built: born, configured and placed through
// the base; no armature or beam yet.
#include <memory>

#include "framework/Core/Asset/IPackAssets.h"
#include "game/Gll/Entity/VxEntityBase.h"
#include "game/Gll/Interface/ITimeAppearable.h"
#include "game/Gll/Interface/ITimeLifeable.h"
#include "platform/display/Juggler.h"
#include "platform/skeleton/WorldClock.h"

namespace Vx {

class LaserGun : public VxEntityBase, public ITimeAppearable, public ITimeLifeable {
  public:
    LaserGun(Ludora::IPackAssets* packAssets, Ludora::LuScene* luScene, physics::Space* physicSpace,
             std::shared_ptr<display::Sprite> layoutPlacement, std::string_view entityType,
             display::Juggler* gpuJugler, skeleton::WorldClock* skWorldClock)
        : VxEntityBase(luScene, physicSpace, std::move(layoutPlacement), std::string(entityType)) {
        (void)packAssets, (void)gpuJugler, (void)skWorldClock;
    }

    int startTimeToAppears() const override { return 0; }
    int timeToAppears() const override { return 0; }
    int startTimeLife() const override { return 0; }
    int timeLife() const override { return 0; }
};

}  // namespace Vx
