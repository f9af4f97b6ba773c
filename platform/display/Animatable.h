#pragma once
// Anything an animation clock can advance: tweens, delayed calls, movie clips, particle systems,
// other clocks.
#include <memory>
#include <string_view>

namespace display {

class Animatable {
public:
    virtual ~Animatable() = default;
    // Moves the object on by `seconds` of its clock's time.
    virtual void advanceTime(double seconds) = 0;
    // A clock drops an object that says it is done (a finished tween or delayed call).
    virtual bool isDoneForClock() const { return false; }
};

// An object whose numeric properties can be read and written by name, so that tweens can drive
// them. Its life token expires when the object is destroyed or disposed, and tweens aimed at it stop.
class Tweenable {
public:
    virtual ~Tweenable() { endLife(); }
    virtual bool getTweenProperty(std::string_view name, double& out) const;
    virtual bool setTweenProperty(std::string_view name, double value);
    std::weak_ptr<const void> lifeToken() const;

protected:
    // Expires the token for good (dispose); later tokens are born expired.
    void endLife() {
        token_.reset();
        ended_ = true;
    }

private:
    mutable std::shared_ptr<const char> token_;
    bool ended_ = false;
};

}  // namespace display
