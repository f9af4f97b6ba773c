#pragma once
// Copies a pose between a display object and a physics body. One logical unit is one physics
// unit and both sides turn in radians, clockwise on the screen; nothing else (velocity, scale)
// is copied.
#include "platform/display/DisplayObject.h"
#include "platform/physics/Body.h"

namespace Ludora {

class LuPhysicSync {
  public:
    // The body takes the object's x, y and rotation.
    static void SetPhysicBodyPosWithDisplayObjectPos(const display::DisplayObject& displayObject,
                                                     physics::Body& body);
    // The object takes the body's position and rotation (brought within [−π, π]).
    static void SetDisplayObjectPosWithPhysicBodyPos(display::DisplayObject& displayObject,
                                                     const physics::Body& body);
};

}  // namespace Ludora
