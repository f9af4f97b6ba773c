#pragma once
// Calls a function after a delay of its clock's time, once or a given number of times.
#include <functional>

#include "platform/display/Animatable.h"

namespace display {

class DelayedCall : public Animatable {
public:
    DelayedCall(std::function<void()> call, double delaySeconds);
    void reset(std::function<void()> call, double delaySeconds);

    void advanceTime(double seconds) override;
    bool isDoneForClock() const override { return isComplete(); }
    bool isComplete() const { return repeatCount == 1 && currentTime_ >= totalTime_; }
    double totalTime() const { return totalTime_; }
    double currentTime() const { return currentTime_; }

    int repeatCount = 1;  // calls in all; 0 repeats forever

private:
    std::function<void()> call_;
    double totalTime_ = 0;
    double currentTime_ = 0;
};

}  // namespace display
