#pragma once
// The tap-to-kill circle of an enemy, as a base of the enemy: hidden and untouchable until slow
// motion switches it on, then shown, pulsing and taking taps. A touch that begins on it hands its
// stage point to the enemy; no touch event that reaches it goes further up the display tree. It is
// a child of the enemy's sprite, so on a dead (hidden) enemy it is neither drawn nor touchable.
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

#include "framework/Extension/Optimization/PoolObject/Pool.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/FilledCircle.h"
#include "platform/display/Juggler.h"
#include "platform/display/Tween.h"

namespace Vx {

class KillTouchCircle {
  public:
    static constexpr std::uint32_t kColor = 0xF2001F;
    static constexpr double kAlpha = 0.6;
    // The first touch's point in stage units; valid during the call only.
    using OnTap = std::function<void(const display::Point& stagePoint)>;

    virtual ~KillTouchCircle();
    KillTouchCircle(const KillTouchCircle&) = delete;
    KillTouchCircle& operator=(const KillTouchCircle&) = delete;

    const std::shared_ptr<display::FilledCircle>& ShapeKillTouch() const { return _ShapeKillTouch; }
    // Shown and touchable at its rest look, then pulsing on the clock. Slow motion calls it on
    // every enemy of the pools, alive or not.
    void SetAnimSlowMow();
    // Hidden and untouchable, back to its rest look, the pulse off the clock.
    void RemoveAnimSlowMow();

  protected:
    // Built hidden at the bottom of `sprite`, which holds it from then on; radius in game units.
    // The clock (not owned) runs the pulse and must outlive the circle.
    KillTouchCircle(display::Sprite& sprite, double radius, display::Juggler* juggler, OnTap onTap);
    // Hidden and untouchable; the look and the pulse are left as they are (a scene start).
    void HideShapeKillTouch();

  private:
    std::shared_ptr<display::FilledCircle> _ShapeKillTouch;
    std::shared_ptr<display::Tween> _tweenShapeTouch;
    display::Juggler* _juggler;
    display::Point _touchPoint;
    OnTap _onTap;
};

// One explosion of `type` from `pool` at `point` (nothing without a pool).
void PlaceExplosion(Ludora::Pool* pool, std::string_view type, const display::Point& point);

// The tap of enemy class T: T::DieByKill, then one T::kTapExplosion from T::poolExplosion at the
// touch point.
template <class T>
KillTouchCircle::OnTap TapKill(T* enemy) {
    return [enemy](const display::Point& at) {
        enemy->DieByKill();
        PlaceExplosion(T::poolExplosion, T::kTapExplosion, at);
    };
}

}  // namespace Vx
