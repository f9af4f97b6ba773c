/*
 * Builds a filled circle into an enemy's sprite, passes a touch that begins on it to a callback,
 * and runs a tween that makes it pulse. The constructor leaves the circle hidden; SetAnimSlowMow
 * and RemoveAnimSlowMow then switch the circle and its pulse on and off together, the pulse
 * running on a shared juggler. The free function at the end places a single explosion at a given
 * point.
 */
#include "game/Gll/Entity/Ennemy/KillTouchCircle.h"

#include "game/Gll/GameMaster/Placer/PlacementType.h"
#include "game/Gll/GameMaster/Placer/Placer.h"
#include "platform/display/Touch.h"

namespace Vx {

KillTouchCircle::KillTouchCircle(display::Sprite& sprite, double radius, display::Juggler* juggler,
                                 OnTap onTap)
    : _ShapeKillTouch(std::make_shared<display::FilledCircle>(radius, kColor)),
      _tweenShapeTouch(std::make_shared<display::Tween>(_ShapeKillTouch.get(), 0.1)),
      _juggler(juggler),
      _onTap(std::move(onTap)) {
    _ShapeKillTouch->setAlpha(kAlpha);
    HideShapeKillTouch();
    sprite.addChildAt(_ShapeKillTouch, 0);
    _ShapeKillTouch->addEventListener(display::events::Touch, [this](runtime::Event& event) {
        auto& touchEvent = static_cast<display::TouchEvent&>(event);
        event.stopPropagation();
        if (!touchEvent.getTouch(_ShapeKillTouch.get(), display::TouchPhase::Began)) return;
        const display::Touch& first = *touchEvent.touches().front();
        _touchPoint = {first.globalX, first.globalY};
        _onTap(_touchPoint);
    });
}

KillTouchCircle::~KillTouchCircle() {
    // The listener captures this, and the enemy's sprite may hold the circle longer than this
    // object lives.
    _ShapeKillTouch->removeEventListeners();
    if (_juggler) _juggler->remove(_tweenShapeTouch.get());
}

void KillTouchCircle::SetAnimSlowMow() {
    _ShapeKillTouch->setVisible(true);
    _ShapeKillTouch->setTouchable(true);
    // Scale and alpha go back to rest first, so a call made in mid-pulse still swings between
    // scale 1 and 1.2 and alpha 0.6 and 0.8.
    _ShapeKillTouch->setScale(1);
    _ShapeKillTouch->setAlpha(kAlpha);
    _tweenShapeTouch->reset(_ShapeKillTouch.get(), 0.1, "linear");
    _tweenShapeTouch->scaleTo(1.2).fadeTo(0.8);
    _tweenShapeTouch->reverse = true;
    _tweenShapeTouch->repeatCount = 99;
    if (_juggler) _juggler->add(_tweenShapeTouch);
}

void KillTouchCircle::RemoveAnimSlowMow() {
    HideShapeKillTouch();
    _ShapeKillTouch->setAlpha(kAlpha);
    _ShapeKillTouch->setScale(1);
    if (_juggler) _juggler->remove(_tweenShapeTouch.get());
}

void KillTouchCircle::HideShapeKillTouch() {
    _ShapeKillTouch->setVisible(false);
    _ShapeKillTouch->setTouchable(false);
}

void PlaceExplosion(Ludora::Pool* pool, std::string_view type, const display::Point& point) {
    if (pool) Placer::Place(*pool, type, 1, PlacementType::InScreen_Point2D, 0, &point);
}

}  // namespace Vx
