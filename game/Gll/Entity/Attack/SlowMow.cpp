#include "game/Gll/Entity/Attack/SlowMow.h"

#include "game/Scene/_Base/BaseGameSc.h"

namespace Vx {

SlowMow::SlowMow(Ludora::IPackAssets*, BaseGameSc* luScene, physics::Space* physicSpace,
                 std::shared_ptr<display::Sprite> layoutPlacement, std::string_view entityType,
                 display::Juggler*, Ludora::LuPhysic* luPhysicEnnemies, Ludora::LuPhysic* luPhysicHero,
                 skeleton::WorldClock*)
    : VxEntityBase(luScene, physicSpace, std::move(layoutPlacement), std::string(entityType)),
      _baseGameSc(luScene),
      _luPhysicEnnemies(luPhysicEnnemies),
      _luPhysicHero(luPhysicHero) {
    SetDieProperties();
}

void SlowMow::SetDieProperties() {
    VxEntityBase::SetDieProperties();
    if (_luPhysicEnnemies) _luPhysicEnnemies->setScaleTime(1);
    if (_luPhysicHero) _luPhysicHero->setScaleTime(1);
    if (_baseGameSc) _baseGameSc->RemoveAnimSlowMow();
}

}  // namespace Vx
