#pragma once
// A mine: rises from below the screen swaying left and right, in step with every other mine,
// and wraps around the screen until something destroys it. It waits its appear second, without
// moving or colliding, where it was placed.
#include <memory>
#include <string_view>

#include "framework/Core/Asset/IPackAssets.h"
#include "framework/Extension/Optimization/PoolObject/Pool.h"
#include "game/Gll/Entity/Behavior/MoveableProps.h"
#include "game/Gll/Entity/Ennemy/KillTouchCircle.h"
#include "game/Gll/Entity/Ennemy/ObstacleParts.h"
#include "game/Gll/Entity/VxEntity.h"
#include "platform/display/Juggler.h"

namespace Vx {

class Mine : public VxEntity, public virtual IStatetable, public MoveableProps, public KillTouchCircle {
  public:
    // The explosions of the current game scene (not owned); set by the scene before this pool.
    static inline Ludora::Pool* poolExplosion = nullptr;
    static constexpr double kKillRadius = 18;
    static constexpr std::string_view kTapExplosion = "ExplosionWhite";

    // Pack and clock are not owned and outlive the mine. Built dead.
    Mine(Ludora::IPackAssets* packAssets, Ludora::LuScene* luScene, physics::Space* physicSpace,
         Ludora::LuPhysic* luPhysic, std::shared_ptr<display::Sprite> layoutPlacement,
         std::string_view entityType, display::Juggler* gpuJugler);

    // Circle hidden, then dead.
    void Start() override;
    // Rising (state 23): sways, rises, world force, wraps, body onto the sprite.
    void Update() override;
    // In state 7 it waits its appear second, then rises with its body in the space.
    void PlaceOnGame(double x, double y, int state) override;
    // Also cancels a pending appear second: a mine that dies waiting never enters the space.
    void SetDieProperties() override;
    // Counted while the plane has life, then dead. A dead mine is not killed again.
    void DieByKill();

  private:
    ObstacleParts _parts;
};

}  // namespace Vx
