#pragma once
// The text field of the game's controls: a display text field that outlines its box in its text
// colour while the text-box debug switch is on.
#include "platform/display/TextField.h"

namespace Vx {

class BorderTextField : public display::TextField {
  public:
    using display::TextField::TextField;

    void render(display::Painter& painter) override;
};

}  // namespace Vx
