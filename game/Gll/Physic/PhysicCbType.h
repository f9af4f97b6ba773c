#pragma once

#include "platform/physics/CallbackType.h"

namespace Vx {

// The kinds of the game's bodies. A body carries the one of its kind (missiles and chain missiles
// share one; the hero kind is the hull's; attacks are the fire gun, the heat source and the wall;
// no body carries the chain link) and the collision manager listens for pairs of them. All nine
// are made together the first time any is asked for, and are shared by every scene.
class PhysicCbType {
  public:
    static const physics::CallbackType& CBTYPE_MISSILE();
    static const physics::CallbackType& CBTYPE_CHAIN_LINK();
    static const physics::CallbackType& CBTYPE_MINE();
    static const physics::CallbackType& CBTYPE_HERO();
    static const physics::CallbackType& CBTYPE_COLLECTABLE();
    static const physics::CallbackType& CBTYPE_ATTACK();
    static const physics::CallbackType& CBTYPE_LASER_GUN();
    static const physics::CallbackType& CBTYPE_ASTEROID_BIG();
    static const physics::CallbackType& CBTYPE_ASTEROID_SMALL();
};

}  // namespace Vx
