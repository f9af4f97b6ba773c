/*
 * Copies a pose one way per call, overwriting the target, so the choice of method decides which
 * side leads.
 */
#include "framework/Extension/Engine/LuPhysicSync.h"

namespace Ludora {

void LuPhysicSync::SetPhysicBodyPosWithDisplayObjectPos(const display::DisplayObject& displayObject,
                                                        physics::Body& body) {
    body.setPosition({displayObject.x(), displayObject.y()});
    body.setRotation(displayObject.rotation());
}

// Takes the pose as it stands at the call; the object follows a moving body only if this is called
// again after the body moves.
void LuPhysicSync::SetDisplayObjectPosWithPhysicBodyPos(display::DisplayObject& displayObject,
                                                        const physics::Body& body) {
    const physics::Vec2 p = body.position();
    displayObject.setPosition(p.x, p.y);
    displayObject.setRotation(body.rotation());
}

}  // namespace Ludora
