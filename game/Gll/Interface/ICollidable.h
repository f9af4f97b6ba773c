#pragma once
// An entity that may carry a physics body in the scene's collision space. A body's user data is the
// entity it stands for (a VxEntityBase*), which is how the collision manager finds it.
#include "platform/physics/Body.h"
#include "platform/physics/CallbackType.h"
#include "platform/physics/Space.h"

namespace Vx {

class ICollidable {
  public:
    virtual ~ICollidable() = default;
    // The body, or null; owned by the entity.
    virtual physics::Body* physicBody() const = 0;
    // Entities tag their body directly: none here.
    virtual physics::CallbackType cbType() const = 0;
    // The space the body goes into while the entity lives, or null; owned by the scene.
    virtual physics::Space* physicSpace() const = 0;
    virtual void SetPhysicBodyPosWithDisplayObjectPos() = 0;
    virtual void SetDisplayObjectPosWithPhysicBodyPos() = 0;
};

}  // namespace Vx
