#pragma once
// A homing missile. Stands in for the full class until it is built: born, configured and placed
// through the base, with the picture of its type; it does not move yet.
#include <memory>

#include "framework/Core/Asset/IPackAssets.h"
#include "framework/Extension/Optimization/PoolObject/Pool.h"
#include "game/Gll/Entity/Behavior/MoveableProps.h"
#include "game/Gll/Entity/VxEntity.h"
#include "game/Gll/Interface/IFallower.h"
#include "game/Gll/Interface/ITimeAppearable.h"
#include "game/Gll/Interface/ITimeLifeable.h"
#include "platform/display/Image.h"
#include "platform/display/Juggler.h"

namespace Vx {

struct DicoDataSet;

class Missile : public VxEntity,
                public MoveableProps,
                public IFallower,
                public ITimeAppearable,
                public ITimeLifeable {
  public:
    // The explosions of the current game scene (not owned); set by the scene before its missiles.
    static inline Ludora::Pool* poolExplosion = nullptr;

    Missile(Ludora::IPackAssets* packAssets, Ludora::LuScene* luScene, physics::Space* physicSpace,
            Ludora::LuPhysic* luPhysic, std::shared_ptr<display::Sprite> layoutPlacement,
            std::string_view entityType, std::shared_ptr<display::Sprite> layoutFx,
            display::Juggler* gpuJugler, std::shared_ptr<display::DisplayObject> target,
            const DicoDataSet* dicoConfig);

    void ConfigEntity(std::string_view entityType) override;

    const std::shared_ptr<display::DisplayObject>& target() const override { return _target; }
    void setTarget(std::shared_ptr<display::DisplayObject> target) override { _target = std::move(target); }
    int startTimeToAppears() const override { return 0; }
    int timeToAppears() const override { return 0; }
    int startTimeLife() const override { return 0; }
    int timeLife() const override { return 0; }

    // Stand-in declarations of the full class's hooks for the attacks and the collision manager;
    // they do nothing yet.
    void DieByKill() {}
    void DieByEmp() {}
    void setTargetBis(std::shared_ptr<display::DisplayObject>) {}
    void SetAnimSlowMow() {}
    void RemoveAnimSlowMow() {}

  protected:
    Ludora::IPackAssets* _packAssets;
    std::shared_ptr<display::DisplayObject> _target;
    std::shared_ptr<display::Image> _entImage;
};

}  // namespace Vx
