#pragma once
// A small asteroid, one of the three pieces of a big one: bursts away from the break point, fast at
// first and slowing over one second of the enemy clock, then drifts on a straight line, spinning,
// and wraps around the screen. It has no appear second and collides from its first frame.
#include <memory>
#include <string_view>

#include "framework/Core/Asset/IPackAssets.h"
#include "framework/Extension/Optimization/PoolObject/Pool.h"
#include "game/Gll/Entity/Behavior/MoveableProps.h"
#include "game/Gll/Entity/Ennemy/KillTouchCircle.h"
#include "game/Gll/Entity/Ennemy/ObstacleParts.h"
#include "game/Gll/Entity/VxEntity.h"
#include "platform/display/Juggler.h"
#include "platform/display/Tween.h"

namespace Vx {

class AsteroidSmall : public VxEntity,
                      public virtual IStatetable,
                      public MoveableProps,
                      public KillTouchCircle,
                      public display::Tweenable {
  public:
    // The explosions of the current game scene (not owned); set by the scene before this pool.
    static inline Ludora::Pool* poolExplosion = nullptr;
    static constexpr double kKillRadius = 16;
    static constexpr std::string_view kTapExplosion = "ExplosionWhite";
    static constexpr double kBurstStart = 4;
    // The tween property of _speedFactoreStartExplode (short enough to be stored without allocating).
    static constexpr std::string_view kBurstProperty = "burstFactor";

    // Pack and clock are not owned and outlive the asteroid. Built dead.
    AsteroidSmall(Ludora::IPackAssets* packAssets, Ludora::LuScene* luScene, physics::Space* physicSpace,
                  Ludora::LuPhysic* luPhysic, std::shared_ptr<display::Sprite> layoutPlacement,
                  std::string_view entityType, display::Juggler* gpuJugler);
    ~AsteroidSmall() override;

    // Burst factor 1, a new heading in [−45°, 45°), circle hidden, then dead.
    void Start() override;
    // Drifting (state 26): one step along the heading (times the burst factor), the spin, world
    // force, wrap, body.
    void Update() override;
    // A new speed factor and spin, then the base birth.
    void SetBornProperties() override;
    // At the point, a new heading in [−π, π), the burst from 4 down to 1 (4 − 3t³ over t = 0..1 s
    // of the enemy clock), state 26 whatever was asked, the body in the space.
    void PlaceOnGame(double x, double y, int state) override;
    // Counted while the plane has life, then dead; the burst runs out on its own. A dead asteroid
    // is not killed again.
    void DieByKill();

    bool getTweenProperty(std::string_view name, double& out) const override;
    bool setTweenProperty(std::string_view name, double value) override;

    double angleRdmTragejectory() const { return _angleRdmTragejectory; }
    double speedFactoreRdmTragejectory() const { return _speedFactoreRdmTragejectory; }
    double rotationSpriteStepAsteroid() const { return _rotationSpriteStepAsteroid; }

    // The burst factor that the tween drives; 1 after a scene start.
    double _speedFactoreStartExplode = 1;

  private:
    ObstacleParts _parts;
    display::Juggler* _gpuJugler;
    std::shared_ptr<display::Tween> _tweenStartExplode;
    double _angleRdmTragejectory = 0;
    double _speedFactoreRdmTragejectory = 0;
    double _rotationSpriteStepAsteroid = 0;
};

}  // namespace Vx
