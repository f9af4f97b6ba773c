#include "game/Com/Ui/ControlBase/ButtonQuadTxt.h"

#include "game/Com/Ui/ControlTheme/BorderTextField.h"
#include "platform/display/Quad.h"

namespace Vx {

ButtonQuadTxt::ButtonQuadTxt(std::function<void()> command, std::string text, double width, double height,
                             std::uint32_t color)
    : BtCommandBase(std::move(command)) {
    addChild(std::make_shared<display::Quad>(width, height, color));
    auto caption = std::make_shared<BorderTextField>(width, height, std::move(text), "OpenSansRegular", 10,
                                                     0xFFFFFF, false);
    // One line, shrunk to fit: the captions are single words longer than the small debug buttons.
    caption->setWordWrap(false);
    caption->setAutoScale(true);
    addChild(caption);
}

}  // namespace Vx
