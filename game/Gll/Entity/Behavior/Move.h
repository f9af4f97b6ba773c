#pragma once
// The homing step of a missile: turn towards a point by at most one step, then advance along the
// new heading. Radians and game units; works in place and keeps no state.
#include "platform/display/DisplayObject.h"

namespace Vx {

class Move {
  public:
    // `factorErrorAngleFinder`: aim error added to the target's direction (radians).
    // `returnRotationSense`: the turning sense while heading into the right half-plane (callers pass 1).
    static void SetMoveToTarget(display::DisplayObject& displayObject, double targetX, double targetY,
                                double speedRotation, double speedMouvement, double factorErrorAngleFinder,
                                int returnRotationSense);
};

}  // namespace Vx
