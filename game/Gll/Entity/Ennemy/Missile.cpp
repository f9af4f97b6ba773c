#include "game/Gll/Entity/Ennemy/Missile.h"

#include "game/Gll/Entity/StandInPicture.h"

namespace Vx {

Missile::Missile(Ludora::IPackAssets* packAssets, Ludora::LuScene* luScene, physics::Space* physicSpace,
                 Ludora::LuPhysic* luPhysic, std::shared_ptr<display::Sprite> layoutPlacement,
                 std::string_view entityType, std::shared_ptr<display::Sprite>, display::Juggler*,
                 std::shared_ptr<display::DisplayObject> target, const DicoDataSet*)
    : VxEntity(luScene, physicSpace, luPhysic, std::move(layoutPlacement), std::string(entityType)),
      _packAssets(packAssets),
      _target(std::move(target)) {
    ConfigEntity(entityType);
}

void Missile::ConfigEntity(std::string_view entityType) {
    VxEntity::ConfigEntity(entityType);
    ShowStandInPicture(*_gpuSprite, _entImage, *_packAssets, "Ennemies", entityType);
}

}  // namespace Vx
