#pragma once
// An object that shows itself through its own sprite inside a display layer.
#include <memory>

#include "platform/display/DisplayObjectContainer.h"

namespace Vx {

class ILayout {
  public:
    virtual ~ILayout() = default;
    // The layer that holds the object's sprite (owned by the scene).
    virtual const std::shared_ptr<display::Sprite>& layoutPlacement() const = 0;
    // The object's own sprite, parent of all its pictures.
    virtual const std::shared_ptr<display::Sprite>& gpuSprite() const = 0;
};

}  // namespace Vx
