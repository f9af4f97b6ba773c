/*
 * Assembles the button from two images, adding the back first so that the icon is drawn over it.
 */
#include "game/Com/Ui/ControlBase/ButtonIco.h"

namespace Vx {

ButtonIco::ButtonIco(std::function<void()> command, display::TexturePtr icon, display::TexturePtr back)
    : BtCommandBase(std::move(command)) {
    auto backImage = std::make_shared<display::Image>(std::move(back));
    auto iconImage = std::make_shared<display::Image>(std::move(icon));
    // A 40-wide icon on a 100-wide back goes to x 30.
    iconImage->setPosition((backImage->quadWidth() - iconImage->quadWidth()) / 2,
                           (backImage->quadHeight() - iconImage->quadHeight()) / 2);
    addChild(backImage);
    addChild(iconImage);
}

}  // namespace Vx
