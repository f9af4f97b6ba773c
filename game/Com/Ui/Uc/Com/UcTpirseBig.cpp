#include "game/Com/Ui/Uc/Com/UcTpirseBig.h"

#include <cstdio>

#include "framework/Core/LuLudora.h"
#include "game/Com/Ui/ControlTheme/LabelFactory.h"
#include "game/Com/Ui/ControlTheme/LabelStyleType.h"
#include "game/Com/Ui/ControlTheme/ThemeTextures.h"
#include "platform/display/Image.h"

namespace Vx {
namespace {
constexpr double kCoinGap = 4;

// Whole numbers without a decimal point, as the balance always is.
std::string decimal(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.15g", v);
    return text;
}
}  // namespace

UcTpirseBig::UcTpirseBig(const display::TextureAtlas& uiCom, runtime::EventDispatcher& coinEvents,
                         std::function<double()> coinCount)
    : label_(LabelFactory::createLabel(LabelStyleType::UiCom_CoinValue)),
      coinEvents_(&coinEvents),
      coinCount_(std::move(coinCount)) {
    addChild(label_);
    auto coin = std::make_shared<display::Image>(requireTexture(uiCom, "Item_Coin"));
    coin->setPosition(label_->boxWidth() + kCoinGap, (label_->boxHeight() - coin->quadHeight()) / 2);
    addChild(coin);
    setTouchable(false);
    // Guarded: should the widget die undisposed, the profile's event no longer reaches it.
    listener_ = coinEvents_->addEventListener(
        OnCoinsValueChanged, [this](runtime::Event&) { refresh(); }, alive_);
    refresh();
}

void UcTpirseBig::placeInCorner() {
    setScale(kCornerScale);
    setPosition(Ludora::LuLudora::gameWidth() - width() - kCornerMargin, kCornerMargin);
}

double UcTpirseBig::cornerBottom() {
    // The label's box is the widget's height: the coin is centred on it and smaller.
    return kCornerMargin +
           LabelFactory::createLabel(LabelStyleType::UiCom_CoinValue)->boxHeight() * kCornerScale;
}

void UcTpirseBig::refresh() {
    label_->setText(decimal(coinCount_ ? coinCount_() : 0));
}

void UcTpirseBig::dispose() {
    if (coinEvents_) coinEvents_->removeEventListener(OnCoinsValueChanged, listener_);
    coinEvents_ = nullptr;
    DisplayObjectContainer::dispose();
}

}  // namespace Vx
