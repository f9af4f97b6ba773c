#pragma once
// The firewall: a short bar of fire laid across the plane's heading where the pickup was
// collected, for 3 s of its clock; missiles that touch it are destroyed. It turns to the plane's
// heading at each birth and stays put afterwards.
#include <memory>
#include <string_view>

#include "game/Gll/Entity/Attack/FireAttack.h"

namespace Vx {

class Wall : public FireAttack {
  public:
    static constexpr double kSeconds = 3;
    static constexpr double kWidth = 69;
    static constexpr double kThickness = 10;

    // Nothing is owned. Built dead.
    Wall(Ludora::IPackAssets* packAssets, Ludora::LuScene* luScene, physics::Space* physicSpace,
         std::shared_ptr<display::Sprite> layoutPlacement, std::string_view entityType,
         display::Juggler* gpuJugler, skeleton::WorldClock* skWorldClock);

    // Burning, turned across the heading of the current scene's plane
    // (GlobalProperties::currentBaseGameSc), the body where the sprite stands.
    void SetBornProperties() override;
};

}  // namespace Vx
