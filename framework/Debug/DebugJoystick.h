#pragma once
// The console's on-screen joystick: a round base with a knob that a touch drags. Its origin is the
// centre of the base. The velocity is the knob's offset over its travel, each axis within [−1, 1]
// (the pair within the unit disc); the knob springs back to the centre when the touch ends.
#include <memory>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/FilledCircle.h"

namespace Ludora {

class DebugJoystick : public display::Sprite {
  public:
    static constexpr double kBaseRadius = 100;
    static constexpr double kKnobRadius = 40;

    DebugJoystick();

    double velocityX() const { return velocityX_; }
    double velocityY() const { return velocityY_; }

  private:
    void onTouch(display::Event& e);
    // Puts the knob at a point of the joystick's space, kept within its travel.
    void moveKnob(double x, double y);

    std::shared_ptr<display::FilledCircle> knobRim_, knob_;
    double velocityX_ = 0, velocityY_ = 0;
};

}  // namespace Ludora
