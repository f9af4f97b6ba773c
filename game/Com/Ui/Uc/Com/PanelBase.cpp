/*
 * Stacks two sprites and gives each a background quad as its first child, so whatever a panel adds
 * later is drawn over it.
 */
#include "game/Com/Ui/Uc/Com/PanelBase.h"

#include <algorithm>

#include "framework/Core/LuLudora.h"
#include "game/Com/Ui/ControlTheme/CssColor.h"
#include "game/Com/Ui/ControlTheme/CssSize.h"
#include "platform/display/Quad.h"

namespace Vx {

PanelBase::PanelBase()
    : header(std::make_shared<display::Sprite>()), body(std::make_shared<display::Sprite>()) {
    header->addChild(std::make_shared<display::Quad>(CssSize::PanelBaseWidth, CssSize::PanelBase_HeaderHeight,
                                                     CssColor::Black));
    addChild(header);
    // The header's height comes from the quad just added to it. A game 640 high leaves 640 - 56 =
    // 584; one lower than the header gives 0, not a negative height.
    const double bodyH = std::max(0.0, Ludora::LuLudora::gameHeight() - header->height());
    auto back = std::make_shared<display::Quad>(CssSize::PanelBaseWidth, bodyH, CssColor::White);
    back->setAlpha(CssColor::Alpha1);
    body->addChild(back);
    body->setY(header->height());
    addChild(body);
}

}  // namespace Vx
