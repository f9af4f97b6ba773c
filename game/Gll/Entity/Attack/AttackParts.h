#pragma once
// The parts that the attacks share: a skeletal armature of the pack at the bottom of an attack's
// sprite, a sensor body of the attack kind, and the countdown bar whose emptying ends an attack.
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

#include "framework/Core/Asset/IPackAssets.h"
#include "game/Com/Ui/ControlBaseExt/ProgressBar2Quad.h"
#include "game/Gll/Physic/PhysicSensorGroupType.h"
#include "game/Gll/Physic/PhysicSensorMaskType.h"
#include "platform/display/Juggler.h"
#include "platform/display/Tween.h"
#include "platform/physics/Body.h"
#include "platform/skeleton/Armature.h"
#include "platform/skeleton/WorldClock.h"

namespace Vx {

class VxEntityBase;

// The armature `name` (atlas `name`, skeleton `name` + "_skeletonXml") put at (x, y) beneath the
// sprite's other children and added to the clock (not owned).
std::shared_ptr<skeleton::Armature> AddAttackArmature(Ludora::IPackAssets& pack, display::Sprite& sprite,
                                                      std::string_view name, double x, double y,
                                                      skeleton::WorldClock* clock);

// What the attacks' sensors are and meet: the plane's group; missiles, mines and asteroids.
inline constexpr physics::InteractionFilter kAttackFilter{PhysicSensorGroupType::ATTACK_OF_HERO,
                                                          PhysicSensorMaskType::MISSILE_ATTACK};

// A kinematic body of the attack kind whose user data is the attack, with the one shape given.
std::unique_ptr<physics::Body> MakeAttackBody(VxEntityBase* attack, const physics::Shape& shape);

// A hidden bar 4 high on the sprite, full at `seconds`, and the tween that empties it over that
// many seconds of the clock (not owned).
class AttackCountdown {
  public:
    AttackCountdown(display::Sprite& sprite, double seconds, std::uint32_t fillColor, double width, double x,
                    double y, display::Juggler* juggler);
    ~AttackCountdown();
    AttackCountdown(const AttackCountdown&) = delete;
    AttackCountdown& operator=(const AttackCountdown&) = delete;

    // Shows the bar full and starts emptying it; `onEnd` runs when it is empty.
    void Start(std::function<void()> onEnd);
    // Hides the bar and takes the tween off the clock.
    void Stop();

    const ProgressBar2Quad& bar() const { return *_bar; }

  private:
    double _seconds;
    std::shared_ptr<ProgressBar2Quad> _bar;
    std::shared_ptr<display::Tween> _tween;
    display::Juggler* _juggler;
};

}  // namespace Vx
