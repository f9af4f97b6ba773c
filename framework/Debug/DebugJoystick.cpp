/*
 * Turns a touch on the joystick into a knob position and a velocity that callers poll. Touch
 * events lead to onTouch, which converts the touch to local coordinates, and moveKnob then updates
 * picture and velocity together, so the two agree.
 */
#include "framework/Debug/DebugJoystick.h"

#include <cmath>

#include "platform/display/Touch.h"

namespace Ludora {
namespace {
// 100 − 40 = 60: at full travel the knob's edge just meets the edge of the base.
constexpr double kTravel = DebugJoystick::kBaseRadius - DebugJoystick::kKnobRadius;
}

DebugJoystick::DebugJoystick() {
    auto rim = std::make_shared<display::FilledCircle>(kBaseRadius, 0x1E2A3A);
    rim->setAlpha(0.5);
    auto base = std::make_shared<display::FilledCircle>(kBaseRadius - 6, 0x8A97A6);
    base->setAlpha(0.5);
    knobRim_ = std::make_shared<display::FilledCircle>(kKnobRadius + 3, 0x1E2A3A);
    knob_ = std::make_shared<display::FilledCircle>(kKnobRadius, 0xC9D3DD);
    addChild(rim);
    addChild(base);
    addChild(knobRim_);
    addChild(knob_);
    addEventListener(display::events::Touch, [this](display::Event& e) { onTouch(e); });
}

void DebugJoystick::onTouch(display::Event& e) {
    display::Touch* t = static_cast<display::TouchEvent&>(e).getTouch(this);
    if (!t) return;
    if (t->phase == display::TouchPhase::Ended) {
        // Centring the knob also zeroes both velocities, so whatever polls them stops.
        moveKnob(0, 0);
        return;
    }
    const display::Point p = t->getLocation(this);
    moveKnob(p.x, p.y);
}

void DebugJoystick::moveKnob(double x, double y) {
    const double length = std::hypot(x, y);
    // Scaling both axes by one factor keeps the direction. A touch at (90, 120) has length 150, so
    // the factor is 0.4, the knob sits at (36, 48) and the velocity is (0.6, 0.8).
    if (length > kTravel) {
        x *= kTravel / length;
        y *= kTravel / length;
    }
    knob_->setPosition(x, y);
    knobRim_->setPosition(x, y);
    velocityX_ = x / kTravel;
    velocityY_ = y / kTravel;
}

}  // namespace Ludora
