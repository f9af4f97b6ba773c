/*
 * Sets a caption, an amount and an icon in one row and stretches a three-slice ribbon behind them
 * to fit. The constructor builds the parts once and passes through refresh, which sets the amount
 * and icon and then calls Layout. Layout derives the ribbon's width from the measured parts, so
 * text and texture must be in place before it runs.
 */
#include "game/Com/Ui/Uca/Gift/UcaWinGiftRibbonBig.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "game/Com/Ui/ControlTheme/BorderTextField.h"
#include "game/Com/Ui/ControlTheme/CssColor.h"
#include "game/Com/Ui/ControlTheme/ThemeTextures.h"

namespace Vx {
namespace {
constexpr double kWinSize = 15;
constexpr double kAmountSize = 30;
// Room past the ribbon's folded tails, and between the three parts.
constexpr double kPadding = 30;
constexpr double kGap = 8;
// The red face of the ribbon, between its top and its tails; the content sits on its middle.
constexpr double kFaceMiddle = 23;

std::shared_ptr<display::TextField> label(double size) {
    auto tf =
        std::make_shared<BorderTextField>(400, size * 1.5, "", "OpenSansBold", size, CssColor::White, true);
    tf->setHAlign(display::HAlign::Left);
    tf->setVAlign(display::VAlign::Center);
    return tf;
}

// Narrows the box to its text, so that the row can be laid out by the boxes' widths.
void fitWidth(display::TextField& tf) {
    // The box goes back to 400 first, so that a longer text is not measured inside the narrow box
    // left by an earlier call. A text 41.3 wide then gets ceil(41.3) + 2 = 44.
    tf.setWidth(400);
    tf.setWidth(std::ceil(tf.textWidth()) + 2);
}
}  // namespace

UcaWinGiftRibbonBig::UcaWinGiftRibbonBig(Ludora::LuScene* scene, display::TexturePtr rewardTexture,
                                         std::uint32_t amount, Ludora::IPackAssets* asset)
    : LuUcA(scene),
      _content(std::make_shared<display::Sprite>()),
      _ribbon(std::make_shared<ui::ThreeSliceImage>(
          requireTexture(*asset->GetTextureAtlas("UiCom"), "Gift_Ribbon"), kCapWidth, kMiddleWidth)),
      _tfWin(label(kWinSize)),
      _tfAmount(label(kAmountSize)),
      _imReward(std::make_shared<display::Image>(rewardTexture)) {
    _tfWin->setText("Win");
    fitWidth(*_tfWin);
    _content->addChild(_ribbon);
    _content->addChild(_tfWin);
    _content->addChild(_tfAmount);
    _content->addChild(_imReward);
    addChild(_content);
    setTouchable(false);
    refresh(std::move(rewardTexture), amount);
    DisplayProperties = {{"scaleX", 1}, {"scaleY", 1}};
    HideProperties = {{"scaleX", 0}, {"scaleY", 0}};
    SetHideProperties();
}

void UcaWinGiftRibbonBig::refresh(display::TexturePtr texture, std::uint32_t amount) {
    _tfAmount->setText(std::to_string(amount));
    fitWidth(*_tfAmount);
    // A null texture keeps the icon already shown, and only the amount changes.
    if (texture) {
        _imReward->setTexture(std::move(texture));
        _imReward->readjustSize();
    }
    Layout();
}

void UcaWinGiftRibbonBig::Layout() {
    double x = kPadding;
    for (display::DisplayObject* part : {static_cast<display::DisplayObject*>(_tfWin.get()),
                                         static_cast<display::DisplayObject*>(_tfAmount.get()),
                                         static_cast<display::DisplayObject*>(_imReward.get())}) {
        const display::Rectangle r = part->getBounds(part);
        part->setPosition(x, kFaceMiddle - r.height / 2);
        x += r.width + kGap;
    }
    // The loop leaves one gap too many, hence the - kGap. Parts 30, 40 and 50 wide move x from 30
    // to 68, 116 and 174, so the ribbon is 174 - 8 + 30 = 196 wide and the content starts at -98.
    // Short content stops at 2 * 40 + 16 = 96, the two caps and the unstretched middle.
    const double width = std::max(x - kGap + kPadding, 2 * kCapWidth + kMiddleWidth);
    _ribbon->setWidth(width);
    _content->setPosition(-width / 2, -_ribbon->boxHeight() / 2);
}

}  // namespace Vx
