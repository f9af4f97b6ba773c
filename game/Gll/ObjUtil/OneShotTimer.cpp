/*
 * Uses a tween without a display object as a countdown: arming resets it and puts it on the
 * juggler, whose membership also answers pending, so no separate running flag is kept.
 */
#include "game/Gll/ObjUtil/OneShotTimer.h"

namespace Vx {

OneShotTimer::OneShotTimer(display::Juggler* juggler)
    : _juggler(juggler), _tween(std::make_shared<display::Tween>(nullptr, 0.0)) {}

OneShotTimer::~OneShotTimer() {
    Cancel();
}

void OneShotTimer::Arm(double seconds, std::function<void()> onEnd) {
    _tween->reset(nullptr, seconds);
    _tween->onComplete = std::move(onEnd);
    if (_juggler) _juggler->add(_tween);
}

void OneShotTimer::Cancel() {
    if (_juggler) _juggler->remove(_tween.get());
}

bool OneShotTimer::pending() const {
    return _juggler && _juggler->contains(_tween.get());
}

}  // namespace Vx
