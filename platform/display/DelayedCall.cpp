#include "platform/display/DelayedCall.h"

#include <algorithm>

namespace display {

DelayedCall::DelayedCall(std::function<void()> call, double delaySeconds) { reset(std::move(call), delaySeconds); }

void DelayedCall::reset(std::function<void()> call, double delaySeconds) {
    call_ = std::move(call);
    totalTime_ = std::max(delaySeconds, 0.0001);
    currentTime_ = 0;
    repeatCount = 1;
}

void DelayedCall::advanceTime(double seconds) {
    if (isComplete()) return;
    const double previous = currentTime_;
    currentTime_ = std::min(totalTime_, currentTime_ + seconds);
    // Frame steps drift below round sums; a hair short counts as done.
    if (totalTime_ - currentTime_ < 1e-9) currentTime_ = totalTime_;
    if (previous < totalTime_ && currentTime_ >= totalTime_) {
        if (repeatCount == 0 || repeatCount > 1) {
            if (repeatCount > 0) --repeatCount;
            currentTime_ = 0;
            if (call_) call_();
            double over = previous + seconds - totalTime_;
            if (over > 1e-9) advanceTime(over);
        } else if (auto call = call_) {
            call();
        }
    }
}

}  // namespace display
