/*
 * Lays a title over a faint banner, the text added last so that it is drawn on top. A picture
 * missing from the atlas throws out of the constructor through requireTexture.
 */
#include "game/Com/Ui/Uc/Com/UcTitleView.h"

#include "game/Com/Ui/ControlTheme/BorderTextField.h"
#include "game/Com/Ui/ControlTheme/ThemeTextures.h"
#include "platform/ui/SliceImages.h"

namespace Vx {
namespace {
constexpr double kWidth = 256, kTextHeight = 48;
}

UcTitleView::UcTitleView(std::string title, const display::TextureAtlas& uiCom) {
    auto back = std::make_shared<ui::ThreeSliceImage>(requireTexture(uiCom, "BackBigTitle"), 32, 32);
    back->setWidth(kWidth);
    // Fades the picture alone; the text is its sibling and keeps its full opacity.
    back->setAlpha(0.2);
    addChild(back);
    auto text = std::make_shared<BorderTextField>(kWidth, kTextHeight, std::move(title), "OpenSansBold", 20,
                                                  0xFFFFFF, true);
    text->setAutoScale(true);
    addChild(text);
}

}  // namespace Vx
