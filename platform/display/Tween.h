#pragma once
// Animates numeric properties of a target from their values when the tween starts moving to given
// end values. Without a target it is a one-shot timer: its callbacks still run on time. Taken off
// its clock it keeps its elapsed time; put back, it runs for the time left.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/Animatable.h"
#include "platform/display/Transitions.h"

namespace display {

class Tween : public Animatable {
public:
    // `target` is not owned; the tween stops touching it once the target's life token expires.
    Tween(Tweenable* target, double seconds, std::string transition = "linear");

    // Re-arms the tween for a new run: properties, callbacks and counters are cleared.
    Tween& reset(Tweenable* target, double seconds, std::string transition = "linear");

    Tween& animate(std::string property, double endValue);
    Tween& moveTo(double x, double y) { return animate("x", x).animate("y", y); }
    Tween& scaleTo(double s) { return animate("scaleX", s).animate("scaleY", s); }
    Tween& fadeTo(double alpha) { return animate("alpha", alpha); }

    void advanceTime(double seconds) override;
    bool isDoneForClock() const override { return isComplete(); }

    bool isComplete() const;
    Tweenable* target() const { return target_; }
    double totalTime() const { return totalTime_; }
    // Seconds since the tween started moving in its current run (negative while delayed).
    double currentTime() const { return currentTime_; }
    double progress() const;
    const std::string& transitionName() const { return transitionName_; }
    double endValue(std::string_view property) const;

    int repeatCount = 1;    // runs in all; 0 repeats forever
    double repeatDelay = 0; // seconds between runs
    bool reverse = false;   // every other run goes backwards

    std::function<void()> onStart, onUpdate, onRepeat, onComplete;

    // Seconds before the first run starts moving; set before the first advance (reset() clears it).
    Tween& setDelay(double seconds);
    double delay() const { return delay_; }

private:
    struct Property {
        std::string name;
        double start, end;
        bool started;
        bool isColor;
    };
    void applyProgress(double ratio);

    Tweenable* target_;
    std::weak_ptr<const void> targetLife_;
    bool hadTarget_ = false;
    std::vector<Property> properties_;
    std::string transitionName_;
    TransitionFn transition_;
    double delay_ = 0;
    double totalTime_ = 0;
    double currentTime_ = 0;
    int currentCycle_ = -1;
};

}  // namespace display
