#include "platform/display/Tween.h"

#include <algorithm>
#include <cmath>

namespace display {
namespace {
constexpr double kTimeEpsilon = 1e-9;
bool isColorProperty(std::string_view name) {
    return name.find("color") != std::string_view::npos || name.find("Color") != std::string_view::npos;
}

// Colours blend channel by channel, not as one number.
double blendColor(double from, double to, double ratio) {
    auto f = static_cast<unsigned>(from), t = static_cast<unsigned>(to);
    unsigned out = 0;
    for (int shift = 0; shift <= 16; shift += 8) {
        double a = (f >> shift) & 0xFF, b = (t >> shift) & 0xFF;
        auto c = static_cast<unsigned>(std::clamp(std::lround(a + (b - a) * ratio), 0L, 255L));
        out |= c << shift;
    }
    return out;
}
}  // namespace

Tween::Tween(Tweenable* target, double seconds, std::string transition) { reset(target, seconds, std::move(transition)); }

Tween& Tween::reset(Tweenable* target, double seconds, std::string transition) {
    target_ = target;
    hadTarget_ = target != nullptr;
    targetLife_ = target ? target->lifeToken() : std::weak_ptr<const void>{};
    properties_.clear();
    transitionName_ = std::move(transition);
    transition_ = Transitions::get(transitionName_);
    // A zero duration still takes one advance, so its callbacks run from the clock like any other.
    totalTime_ = std::max(0.0001, seconds);
    currentTime_ = 0;
    currentCycle_ = -1;
    delay_ = repeatDelay = 0;
    repeatCount = 1;
    reverse = false;
    onStart = onUpdate = onRepeat = onComplete = nullptr;
    return *this;
}

Tween& Tween::setDelay(double seconds) {
    currentTime_ = currentTime_ + delay_ - seconds;
    delay_ = seconds;
    return *this;
}

Tween& Tween::animate(std::string property, double endValue) {
    bool color = isColorProperty(property);
    properties_.push_back({std::move(property), 0, endValue, false, color});
    return *this;
}

double Tween::endValue(std::string_view property) const {
    for (const auto& p : properties_)
        if (p.name == property) return p.end;
    return std::nan("");
}

bool Tween::isComplete() const { return currentTime_ >= totalTime_ && repeatCount == 1; }

double Tween::progress() const {
    double ratio = std::clamp(currentTime_ / totalTime_, 0.0, 1.0);
    bool reversed = reverse && currentCycle_ % 2 == 1;
    return transition_(reversed ? 1.0 - ratio : ratio);
}

void Tween::applyProgress(double ratio) {
    if (!target_) return;
    for (auto& p : properties_) {
        // Start values are read when the tween starts moving (after its delay), not when it is
        // made, so a delayed tween picks up whatever happened to the target in the meantime.
        if (!p.started) {
            double v = 0;
            if (target_->getTweenProperty(p.name, v)) p.start = v;
            p.started = true;
        }
        double value = p.isColor ? blendColor(p.start, p.end, ratio) : p.start + (p.end - p.start) * ratio;
        target_->setTweenProperty(p.name, value);
    }
}

void Tween::advanceTime(double seconds) {
    if (seconds == 0 || (repeatCount == 1 && currentTime_ >= totalTime_)) return;
    if (hadTarget_ && targetLife_.expired()) {
        // The target is gone: finish silently so that no callback reaches a destroyed owner.
        target_ = nullptr;
        repeatCount = 1;
        currentTime_ = totalTime_;
        return;
    }
    const double previous = currentTime_;
    const double rest = totalTime_ - currentTime_;
    const double carry = seconds > rest + kTimeEpsilon ? seconds - rest : 0;
    currentTime_ = std::min(totalTime_, currentTime_ + seconds);
    // Sums of frame steps drift below round numbers (180 × 1/60 < 3): a hair short counts as done.
    if (totalTime_ - currentTime_ < kTimeEpsilon) currentTime_ = totalTime_;
    if (currentTime_ <= 0) return;  // still waiting for the delay

    if (currentCycle_ < 0 && previous <= 0 && currentTime_ > 0) {
        currentCycle_ = 0;
        if (onStart) onStart();
    }
    double ratio = currentTime_ / totalTime_;
    bool reversed = reverse && currentCycle_ % 2 == 1;
    applyProgress(transition_(reversed ? 1.0 - ratio : ratio));
    if (onUpdate) onUpdate();

    if (previous < totalTime_ && currentTime_ >= totalTime_) {
        if (repeatCount == 0 || repeatCount > 1) {
            currentTime_ = -repeatDelay;
            ++currentCycle_;
            if (repeatCount > 1) --repeatCount;
            if (onRepeat) onRepeat();
        } else {
            // Copied first: the callback may reset or reuse this tween.
            auto complete = onComplete;
            if (complete) complete();
        }
    }
    if (carry > 0 && !isComplete()) advanceTime(carry);
}

}  // namespace display
