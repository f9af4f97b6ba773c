#pragma once
// The wall attack. Stands in for the full class until it is built: born, configured and placed
// through the base.
#include "framework/Core/Asset/IPackAssets.h"
#include "game/Gll/Entity/VxEntityBase.h"
#include "platform/display/Juggler.h"
#include "platform/skeleton/WorldClock.h"

namespace Vx {

class Wall : public VxEntityBase {
  public:
    Wall(Ludora::IPackAssets*, Ludora::LuScene* luScene, physics::Space* physicSpace,
         std::shared_ptr<display::Sprite> layoutPlacement, std::string_view entityType, display::Juggler*,
         skeleton::WorldClock*)
        : VxEntityBase(luScene, physicSpace, std::move(layoutPlacement), std::string(entityType)) {}
};

}  // namespace Vx
