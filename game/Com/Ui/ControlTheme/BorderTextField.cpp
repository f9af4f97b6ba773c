/*
 * Copies the debug switch into the border flag before drawing, so existing fields follow it.
 */
#include "game/Com/Ui/ControlTheme/BorderTextField.h"

#include "game/Global/GlobalConf.h"

namespace Vx {

void BorderTextField::render(display::Painter& painter) {
    border = GlobalConf::DEBUG_DISPLAY_TEXTBOX_BORDER;
    display::TextField::render(painter);
}

}  // namespace Vx
