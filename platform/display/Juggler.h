#pragma once
// An animation clock: advances the animated objects it holds by the time it is given. Objects
// added while the clock advances are first moved at its next advance.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/Animatable.h"

namespace display {

class Tween;
class DelayedCall;

class Juggler : public Animatable {
public:
    // Adds the object once; adding one it already holds does nothing. The clock shares ownership.
    void add(std::shared_ptr<Animatable> object);
    void remove(const Animatable* object);
    bool contains(const Animatable* object) const;
    // Removes every tween aimed at the target.
    void removeTweens(const Tweenable* target);
    bool containsTweens(const Tweenable* target) const;
    // Removes everything, unfinished objects included.
    void purge();

    // A tween of the named properties, added to this clock.
    std::shared_ptr<Tween> tween(Tweenable* target, double seconds, std::string transition = "linear");
    // Calls `call` once after `delaySeconds` of this clock's time.
    std::shared_ptr<DelayedCall> delayCall(std::function<void()> call, double delaySeconds);

    void advanceTime(double seconds) override;
    double elapsedTime() const { return elapsed_; }
    std::size_t size() const;

private:
    std::vector<std::shared_ptr<Animatable>> objects_;
    double elapsed_ = 0;
};

}  // namespace display
