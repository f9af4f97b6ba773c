/*
 * Builds a price tag from a label and a coin picture.
 */
#include "game/Com/Ui/Uca/Shop/UcPrice.h"

#include <string>

#include "game/Com/Ui/ControlTheme/LabelFactory.h"
#include "game/Com/Ui/ControlTheme/LabelStyleType.h"
#include "game/Com/Ui/ControlTheme/ThemeTextures.h"
#include "platform/display/Image.h"

namespace Vx {
namespace {
constexpr double kCoinGap = 4;
}

UcPrice::UcPrice(Ludora::IPackAssets* asset, int value)
    : textField(LabelFactory::createLabel(LabelStyleType::UiCom_CoinValue)) {
    textField->setText(std::to_string(value));
    addChild(textField);
    auto coin =
        std::make_shared<display::Image>(requireTexture(*asset->GetTextureAtlas("UiCom"), "Item_Coin"));
    // Measured from the label's box, not its text, so coins line up from row to row whatever the
    // price: with the 90 × 50 box and a coin 30 high, the coin sits at x 94, y 10.
    coin->setPosition(textField->boxWidth() + kCoinGap, (textField->boxHeight() - coin->quadHeight()) / 2);
    addChild(coin);
}

}  // namespace Vx
