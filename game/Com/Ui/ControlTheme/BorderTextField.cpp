#include "game/Com/Ui/ControlTheme/BorderTextField.h"

#include "game/Global/GlobalConf.h"
#include "platform/display/Painter.h"

namespace Vx {

void BorderTextField::render(display::Painter& painter) {
    display::TextField::render(painter);
    if (!GlobalConf::DEBUG_DISPLAY_TEXTBOX_BORDER) return;
    const std::uint32_t c[4] = {color(), color(), color(), color()};
    const double w = boxWidth(), h = boxHeight();
    for (const display::Rectangle& edge :
         {display::Rectangle{0, 0, w, 1}, display::Rectangle{0, h - 1, w, 1}, display::Rectangle{0, 0, 1, h},
          display::Rectangle{w - 1, 0, 1, h}})
        painter.drawQuad(edge, c, 1.0, nullptr);
}

}  // namespace Vx
