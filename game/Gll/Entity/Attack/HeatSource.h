#pragma once
// The heat source: a lure that every missile and chain missile steers to while it burns, 5 s of
// its clock, and that destroys the missiles touching it. It does not move; at its death the
// missiles go back to their own targets.
#include <memory>
#include <string_view>

#include "framework/Extension/Optimization/PoolObject/Pool.h"
#include "game/Gll/Entity/Attack/FireAttack.h"

namespace Vx {

class HeatSource : public FireAttack {
  public:
    static constexpr double kSeconds = 5;
    static constexpr double kRadius = 16;

    // Nothing is owned; the two missile pools are the ones it lures. Built dead.
    HeatSource(Ludora::IPackAssets* packAssets, Ludora::LuScene* luScene, physics::Space* physicSpace,
               std::shared_ptr<display::Sprite> layoutPlacement, std::string_view entityType,
               display::Juggler* gpuJugler, skeleton::WorldClock* skWorldClock, Ludora::Pool* poolMissile,
               Ludora::Pool* poolMissileChain);

    // Burning, every missile lured to it, the body where the sprite stands.
    void SetBornProperties() override;
    // Put out, the missiles let go.
    void SetDieProperties() override;

  private:
    void LureMissiles(const std::shared_ptr<display::DisplayObject>& lure) const;

    Ludora::Pool* _poolMissile;
    Ludora::Pool* _poolMissileChain;
};

}  // namespace Vx
