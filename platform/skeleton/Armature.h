#pragma once
// A skeletal armature as the rest of the program sees it: a display object whose pose a world
// clock advances. The factory that builds armatures from an atlas and a skeleton lives beside it.
#include <memory>

#include "platform/display/DisplayObject.h"

namespace skeleton {

class Armature {
public:
    virtual ~Armature() = default;
    // The armature's sprite; shared with whoever shows it.
    virtual std::shared_ptr<display::DisplayObject> display() const = 0;
    // Moves the playing animation on by `seconds` of its clock.
    virtual void advanceTime(double seconds) = 0;
};

}  // namespace skeleton
