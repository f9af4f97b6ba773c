#pragma once
// An EMP wave. Stands in for the full class until it is built: born, configured and placed through
// the base.
#include "framework/Core/Asset/IPackAssets.h"
#include "game/Gll/Entity/VxEntityBase.h"
#include "platform/display/Juggler.h"

namespace Vx {

class Emp : public VxEntityBase {
  public:
    Emp(Ludora::IPackAssets*, Ludora::LuScene* luScene, physics::Space* physicSpace,
        std::shared_ptr<display::Sprite> layoutPlacement, std::string_view entityType, display::Juggler*)
        : VxEntityBase(luScene, physicSpace, std::move(layoutPlacement), std::string(entityType)) {}
};

}  // namespace Vx
