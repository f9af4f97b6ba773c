/*
 * Hands out one shared physics callback type for each kind of body, held in a single constant
 * struct. Each getter goes through the same accessor and returns a reference into that struct, so
 * repeated calls give the same object, and bodies and listeners that use one getter agree on the
 * kind.
 */
#include "game/Gll/Physic/PhysicCbType.h"

namespace Vx {
namespace {

using physics::CallbackType;

struct Kinds {
    CallbackType missile = CallbackType::create();
    CallbackType chainLink = CallbackType::create();
    CallbackType mine = CallbackType::create();
    CallbackType hero = CallbackType::create();
    CallbackType collectable = CallbackType::create();
    CallbackType attack = CallbackType::create();
    CallbackType laserGun = CallbackType::create();
    CallbackType asteroidBig = CallbackType::create();
    CallbackType asteroidSmall = CallbackType::create();
};

// The static is local so that the types are created on first use: a getter called during another
// source file's static initialisation still finds them built. C++ runs this initialisation once,
// even if threads arrive together.
const Kinds& kinds() {
    static const Kinds made;
    return made;
}

}  // namespace

const CallbackType& PhysicCbType::CBTYPE_MISSILE() {
    return kinds().missile;
}
const CallbackType& PhysicCbType::CBTYPE_CHAIN_LINK() {
    return kinds().chainLink;
}
const CallbackType& PhysicCbType::CBTYPE_MINE() {
    return kinds().mine;
}
const CallbackType& PhysicCbType::CBTYPE_HERO() {
    return kinds().hero;
}
const CallbackType& PhysicCbType::CBTYPE_COLLECTABLE() {
    return kinds().collectable;
}
const CallbackType& PhysicCbType::CBTYPE_ATTACK() {
    return kinds().attack;
}
const CallbackType& PhysicCbType::CBTYPE_LASER_GUN() {
    return kinds().laserGun;
}
const CallbackType& PhysicCbType::CBTYPE_ASTEROID_BIG() {
    return kinds().asteroidBig;
}
const CallbackType& PhysicCbType::CBTYPE_ASTEROID_SMALL() {
    return kinds().asteroidSmall;
}

}  // namespace Vx
