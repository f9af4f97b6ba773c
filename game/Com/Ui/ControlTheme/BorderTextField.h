#pragma once
// The text field of the game: a display text field that outlines its box in its text colour while
// the text-box debug switch of GlobalConf is on, read at each drawing.
#include "platform/display/TextField.h"

namespace Vx {

class BorderTextField : public display::TextField {
  public:
    using display::TextField::TextField;

    void render(display::Painter& painter) override;
};

}  // namespace Vx
