#pragma once
// The slow-motion attack. Stands in for the full class until it is built: its death (also at its
// construction and at every scene start) puts both force models back to time scale 1 and calls
// the scene's RemoveAnimSlowMow hook; it is born, configured and placed through the base.
#include "framework/Core/Asset/IPackAssets.h"
#include "framework/Extension/LuPhysic/LuPhysic.h"
#include "framework/Extension/Optimization/PoolObject/Pool.h"
#include "game/Gll/Entity/VxEntityBase.h"
#include "platform/display/Juggler.h"
#include "platform/skeleton/WorldClock.h"

namespace Vx {

class BaseGameSc;

class SlowMow : public VxEntityBase {
  public:
    // The enemy pools of the current game scene (not owned); set by the scene before this pool.
    static inline Ludora::Pool* _poolMissile = nullptr;
    static inline Ludora::Pool* _poolMissileChain = nullptr;
    static inline Ludora::Pool* _poolMine = nullptr;
    static inline Ludora::Pool* _poolAsteroidBig = nullptr;
    static inline Ludora::Pool* _poolAsteroidSmall = nullptr;

    SlowMow(Ludora::IPackAssets* packAssets, BaseGameSc* luScene, physics::Space* physicSpace,
            std::shared_ptr<display::Sprite> layoutPlacement, std::string_view entityType,
            display::Juggler* gpuJugler, Ludora::LuPhysic* luPhysicEnnemies, Ludora::LuPhysic* luPhysicHero,
            skeleton::WorldClock* skWorldClock);

    void SetDieProperties() override;

  private:
    BaseGameSc* _baseGameSc;
    Ludora::LuPhysic* _luPhysicEnnemies;
    Ludora::LuPhysic* _luPhysicHero;
};

}  // namespace Vx
