#pragma once
// A skeletal armature as the rest of the program sees it: a display object whose pose a world
// clock advances. The factory that builds armatures from an atlas and a skeleton lives beside it.
#include <memory>
#include <string_view>

#include "platform/display/DisplayObject.h"

namespace skeleton {

class Armature {
  public:
    virtual ~Armature() = default;
    // The armature's sprite; shared with whoever shows it. When the playing animation has finished
    // its plays it raises display::events::Complete ("complete", not bubbling) with the animation's
    // name (std::string) as data, and its last pose holds.
    virtual std::shared_ptr<display::DisplayObject> display() const = 0;
    // Moves the playing animation on by `seconds` of its clock (times the animation time scale).
    virtual void advanceTime(double seconds) = 0;
    // Plays the named animation from its start, at once showing its first pose. False, and
    // nothing changes, when the armature has no animation of that name.
    virtual bool gotoAndPlay(std::string_view animation) = 0;
    // Speed of the animations against the clock: 1 as given, 0.5 half as fast. Kept across plays.
    virtual void setAnimationTimeScale(double scale) = 0;
    virtual double animationTimeScale() const = 0;
};

}  // namespace skeleton
