#pragma once
// What the heat source and the wall share: a sensor body of the attack kind, an armature of the
// pack that plays "Fire" while the attack burns and "None" otherwise, and a countdown bar whose
// emptying ends it. A birth while alive starts it all again.
#include <cstdint>
#include <memory>
#include <string_view>

#include "framework/Core/Asset/IPackAssets.h"
#include "game/Gll/Entity/Attack/AttackParts.h"
#include "game/Gll/Entity/VxEntityBase.h"
#include "platform/display/Juggler.h"
#include "platform/skeleton/Armature.h"
#include "platform/skeleton/WorldClock.h"

namespace Vx {

class FireAttack : public VxEntityBase {
  public:
    struct Look {
        std::string_view armature;  // also its atlas and, with "_skeletonXml", its skeleton
        double armatureX, armatureY;
        double seconds;  // how long it burns, on the clock it is given
        std::uint32_t barColor;
        double barWidth, barX, barY;
        std::string_view sound;  // played at every birth
    };

    // Nothing is owned. Built dead.
    FireAttack(Ludora::IPackAssets* packAssets, Ludora::LuScene* luScene, physics::Space* physicSpace,
               std::shared_ptr<display::Sprite> layoutPlacement, std::string_view entityType,
               display::Juggler* gpuJugler, skeleton::WorldClock* skWorldClock, const Look& look,
               const physics::Shape& shape);
    ~FireAttack() override;

    // The fire back to "None", then death.
    void Start() override;
    // Sound, body in, fire, the countdown from full.
    void SetBornProperties() override;
    // Body out, fire off, the countdown hidden.
    void SetDieProperties() override;

    const std::shared_ptr<skeleton::Armature>& armature() const { return _armature; }
    const AttackCountdown& countdown() const { return _countdown; }

  private:
    Ludora::IPackAssets* _packAssets;
    skeleton::WorldClock* _skWorldClock;
    std::string_view _sound;
    std::shared_ptr<skeleton::Armature> _armature;
    AttackCountdown _countdown;
};

}  // namespace Vx
