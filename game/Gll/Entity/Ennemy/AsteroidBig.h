#pragma once
// A big asteroid: drifts in from a screen edge on a straight line within ±45° of the inward
// direction, spinning slowly, and wraps around the screen. It waits its appear second where it was
// placed; destroyed, it breaks into three small asteroids that burst away from where it was.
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

class AsteroidBig : public VxEntity,
                    public virtual IStatetable,
                    public MoveableProps,
                    public KillTouchCircle {
  public:
    // The explosions of the current game scene (not owned); set by the scene before this pool.
    static inline Ludora::Pool* poolExplosion = nullptr;
    // The small asteroids it splits into (not owned); set by the scene before its big asteroids.
    static inline Ludora::Pool* poolAsteroidSmall = nullptr;
    static constexpr double kKillRadius = 32;
    static constexpr std::string_view kTapExplosion = "ExplosionWhiteBig";
    static constexpr int kPieces = 3;

    // Pack and clock are not owned and outlive the asteroid. Built dead.
    AsteroidBig(Ludora::IPackAssets* packAssets, Ludora::LuScene* luScene, physics::Space* physicSpace,
                Ludora::LuPhysic* luPhysic, std::shared_ptr<display::Sprite> layoutPlacement,
                std::string_view entityType, display::Juggler* gpuJugler);

    // A new heading in [−45°, 45°), circle hidden, then dead.
    void Start() override;
    // Drifting (state 26): one step along the heading, the spin, world force, wrap, body.
    void Update() override;
    // A new speed factor and spin, then the base birth.
    void SetBornProperties() override;
    // The heading comes from the edge of the point (x first, then y; a point inside the screen
    // keeps it); in state 7 it waits its appear second, then drifts with its body in the space.
    void PlaceOnGame(double x, double y, int state) override;
    // Also cancels a pending appear second.
    void SetDieProperties() override;
    // Breaks into (up to) three small asteroids where it is, is counted while the plane has
    // life, then dies. A dead asteroid does not break again.
    void DieByKill();

    // Radians; the sprite's rotation only spins the picture.
    double angleRdmTragejectory() const { return _angleRdmTragejectory; }
    double speedFactoreRdmTragejectory() const { return _speedFactoreRdmTragejectory; }
    // Radians per frame.
    double rotationSpriteStepAsteroid() const { return _rotationSpriteStepAsteroid; }

  private:
    ObstacleParts _parts;
    double _angleRdmTragejectory = 0;
    double _speedFactoreRdmTragejectory = 0;
    double _rotationSpriteStepAsteroid = 0;
    // Where the pieces go; made once.
    display::Point _splitPoint;
};

}  // namespace Vx
