#pragma once
// What the stand-ins of the mine and the two asteroids share until their full classes are built:
// born, configured and placed through the base, with the picture of their type; no motion yet.
#include <memory>

#include "framework/Core/Asset/IPackAssets.h"
#include "game/Gll/Entity/Behavior/MoveableProps.h"
#include "game/Gll/Entity/StandInPicture.h"
#include "game/Gll/Entity/VxEntity.h"
#include "platform/display/Juggler.h"

namespace Vx {

class EnemyStandIn : public VxEntity, public virtual IStatetable, public MoveableProps {
  public:
    EnemyStandIn(Ludora::IPackAssets* packAssets, Ludora::LuScene* luScene, physics::Space* physicSpace,
                 Ludora::LuPhysic* luPhysic, std::shared_ptr<display::Sprite> layoutPlacement,
                 std::string_view entityType, display::Juggler*)
        : VxEntity(luScene, physicSpace, luPhysic, std::move(layoutPlacement), std::string(entityType)),
          _packAssets(packAssets) {
        ConfigEntity(entityType);
    }

    void ConfigEntity(std::string_view entityType) override {
        VxEntity::ConfigEntity(entityType);
        ShowStandInPicture(*_gpuSprite, _entImage, *_packAssets, "Ennemies", entityType);
    }

    // Stand-in declarations of the full classes' hooks for slow motion and the collision manager;
    // they do nothing yet.
    void DieByKill() {}
    void SetAnimSlowMow() {}
    void RemoveAnimSlowMow() {}

  private:
    Ludora::IPackAssets* _packAssets;
    std::shared_ptr<display::Image> _entImage;
};

}  // namespace Vx
