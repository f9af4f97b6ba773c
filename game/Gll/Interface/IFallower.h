#pragma once
// An object that follows or points at a target.
#include <memory>

#include "platform/display/DisplayObject.h"

namespace Vx {

class IFallower {
  public:
    virtual ~IFallower() = default;
    // Shared with its owner; null when there is none.
    virtual const std::shared_ptr<display::DisplayObject>& target() const = 0;
    virtual void setTarget(std::shared_ptr<display::DisplayObject> target) = 0;
};

}  // namespace Vx
