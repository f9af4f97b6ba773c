/*
 * Each axis is tested on its own against the current game size, so an object past a corner can
 * change both coordinates in one call.
 */
#include "game/Gll/Entity/Behavior/Placement.h"

#include <numbers>

#include "framework/Core/LuLudora.h"

namespace Vx {
namespace {

constexpr double kPi = std::numbers::pi;

double W() {
    return Ludora::LuLudora::gameWidth();
}
double H() {
    return Ludora::LuLudora::gameHeight();
}

}  // namespace

bool Placement::SetMirrorPlacement(double r, display::DisplayObject& o) {
    const double rot = o.rotation();
    bool moved = false;
    // With y growing downwards, a rotation between 0 and π heads down. At exactly 0 or π the
    // object moves level and is not wrapped vertically.
    if (o.y() > H() && rot > 0 && rot < kPi) {
        o.setY(-r);
        moved = true;
    } else if (o.y() < 0 && rot < 0) {
        o.setY(H() + r);
        moved = true;
    }
    if (o.x() > W() && rot > -kPi / 2 && rot < kPi / 2) {
        o.setX(-r);
        moved = true;
    } else if (o.x() < 0 && (rot > kPi / 2 || rot < -kPi / 2)) {
        o.setX(W() + r);
        moved = true;
    }
    return moved;
}

bool Placement::SetMirrorPlacement2(double r, display::DisplayObject& o) {
    bool moved = false;
    // With H = 600 and r = 40, y = 641 becomes −20. That is inside the −40 limit of the opposite
    // test, so the next call does not throw it back.
    if (o.y() > H() + r) {
        o.setY(-r / 2);
        moved = true;
    } else if (o.y() < -r) {
        o.setY(H() + r / 2);
        moved = true;
    }
    if (o.x() > W() + r) {
        o.setX(-r / 2);
        moved = true;
    } else if (o.x() < -r) {
        o.setX(W() + r / 2);
        moved = true;
    }
    return moved;
}

}  // namespace Vx
