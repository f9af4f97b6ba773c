#pragma once
// A one-shot timer on an animation clock, made once and re-armed for every use, so that arming it
// allocates nothing. Its time is the clock's: a clock slowed to 0.2 stretches it five times.
#include <functional>
#include <memory>

#include "platform/display/Juggler.h"
#include "platform/display/Tween.h"

namespace Vx {

class OneShotTimer {
  public:
    // The clock is not owned and must outlive the timer (or be null: the timer never runs).
    explicit OneShotTimer(display::Juggler* juggler);
    // Leaves the clock, so that nothing calls into an owner that has gone.
    ~OneShotTimer();
    OneShotTimer(const OneShotTimer&) = delete;
    OneShotTimer& operator=(const OneShotTimer&) = delete;

    // Restarts the countdown: `onEnd` runs once, `seconds` of the clock's time from now.
    void Arm(double seconds, std::function<void()> onEnd);
    // Takes the timer off its clock; `onEnd` will not run.
    void Cancel();
    bool pending() const;

  private:
    display::Juggler* _juggler;
    std::shared_ptr<display::Tween> _tween;
};

}  // namespace Vx
