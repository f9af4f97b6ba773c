#include "game/Gll/Entity/Behavior/Move.h"

#include "framework/Extension/LuPhysic/LuPhysic.h"
#include "framework/LuTools/LuMath.h"

namespace Vx {
namespace {

using Ludora::LuMath;

// Heading left, the sense is worked out across the ±π seam, so that the turn takes the short way.
int senseHeadingLeft(double a, double r) {
    const double A = LuMath::RadToRad360(a), R = LuMath::RadToRad360(r);
    if (A > R && a < 0 && r >= 0) return -1;
    if (A < R && a >= 0 && r < 0) return -1;
    return 1;
}

}  // namespace

void Move::SetMoveToTarget(display::DisplayObject& displayObject, double targetX, double targetY,
                           double speedRotation, double speedMouvement, double factorErrorAngleFinder,
                           int returnRotationSense) {
    // Not brought back into [−π, π]: with the aim error it may lie a little beyond.
    const double a =
        LuMath::GetAngleRad(displayObject.x(), displayObject.y(), targetX, targetY) + factorErrorAngleFinder;
    const double r = displayObject.rotation();
    const double s = speedRotation;
    const bool headingLeft = r > LuMath::RAD_90 || r < -LuMath::RAD_90;
    const int sense = headingLeft ? senseHeadingLeft(a, r) : returnRotationSense;
    if (a > r + s) {
        displayObject.setRotation(r + s * sense);
    } else if (a < r - s) {
        displayObject.setRotation(r - s * sense);
    }
    Ludora::LuPhysic::MoveDisplayObject(displayObject, displayObject.rotation(), speedMouvement);
}

}  // namespace Vx
