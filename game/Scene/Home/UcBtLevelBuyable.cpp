#include "game/Scene/Home/UcBtLevelBuyable.h"

#include <string>

#include "framework/Core/LuLudora.h"
#include "game/Bll/Model/Inventory/HlpInvotory.h"
#include "game/Bll/Model/Inventory/InventoryItemState.h"
#include "game/Bll/Model/Player/Player.h"
#include "game/Bll/Model/Player/PlayerEventType.h"
#include "game/Com/Ui/ControlTheme/CssColor.h"
#include "game/Com/Ui/ControlTheme/LabelFactory.h"
#include "game/Com/Ui/ControlTheme/LabelStyleType.h"
#include "game/Com/Ui/ControlTheme/ThemeTextures.h"
#include "game/Com/Ui/Uc/Com/InterfaceFeedback.h"
#include "game/Global/GlobalProperties.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"

namespace Vx {
namespace {
// The light price box over the locked picture's lower right (the picture spans x 32…208, y 0…132).
constexpr double kBoxX = 96, kBoxY = 48, kBoxW = 104, kBoxH = 76;
constexpr double kSmall = 0.75;
constexpr double kCoinGap = 4;

// The price as the shop shows it: the amount in the coin-value style, dark grey, the coin 4 right
// of the label's box and centred on its height.
std::shared_ptr<display::Sprite> makePriceTag(const display::TextureAtlas& uiCom, std::int32_t price) {
    auto tag = std::make_shared<display::Sprite>();
    auto label = LabelFactory::createLabel(LabelStyleType::UiCom_CoinValue);
    label->setText(std::to_string(price));
    label->setColor(CssColor::Black);
    tag->addChild(label);
    auto coin = std::make_shared<display::Image>(requireTexture(uiCom, "Item_Coin"));
    coin->setPosition(label->boxWidth() + kCoinGap, (label->boxHeight() - coin->quadHeight()) / 2);
    tag->addChild(coin);
    tag->setScale(kSmall);
    return tag;
}

std::vector<InventoryItem>& inventory() {
    auto& items = GlobalProperties::player->playerSavData.vecInventoryItemn;
    if (!items) items.emplace();
    return *items;
}
}  // namespace

UcBtLevelBuyable::UcBtLevelBuyable(ShopItem shopItem, Ludora::IPackAssets* asset, SceneClass sceneClass,
                                   std::string level)
    : shopItem_(std::move(shopItem)),
      asset_(asset),
      sceneClass_(std::move(sceneClass)),
      level_(std::move(level)) {
    btOwned = std::make_shared<ButtonTextureTitle>(
        [this] { OnOwned(); }, requireTexture(*asset->GetTextureAtlas("UiHome"), shopItem_.refTexture),
        shopItem_.name);
    BuildLockedGroup();
    coinEvents_ = &GlobalProperties::player->objEvtDispatcher;
    coinListener_ = coinEvents_->addEventListener(
        PlayerEventType::OnCoinsValueChanged, [this](runtime::Event&) { Refresh(); }, lifeToken());
    Refresh();
}

void UcBtLevelBuyable::BuildLockedGroup() {
    const auto uiCom = asset_->GetTextureAtlas("UiCom");
    lockedGroup = std::make_shared<display::Sprite>();
    btLocked = std::make_shared<ButtonTextureTitle>(
        [this] { OnLocked(); }, requireTexture(*asset_->GetTextureAtlas("UiHome"), "Bt_Locked"),
        shopItem_.name);
    lockedGroup->addChild(btLocked);

    auto box = std::make_shared<display::Sprite>();
    auto back = std::make_shared<display::Quad>(kBoxW, kBoxH, CssColor::White);
    back->setAlpha(0.85);
    // A tap on the box but off its buttons is a tap on the locked picture below.
    back->setTouchable(false);
    box->addChild(back);
    priceTag = makePriceTag(*uiCom, shopItem_.price);
    priceTag->setTouchable(false);
    priceTag->setPosition((kBoxW - priceTag->width()) / 2, 2);
    box->addChild(priceTag);
    const auto small = [&](const char* texture, void (UcBtLevelBuyable::*action)()) {
        auto b = std::make_shared<ButtonTexture>([this, action] { (this->*action)(); },
                                                 requireTexture(*uiCom, texture));
        b->setScale(kSmall);
        b->setPosition((kBoxW - b->width()) / 2, kBoxH - b->height() - 4);
        box->addChild(b);
        return b;
    };
    btBuy = small("Bt_ShopBuy", &UcBtLevelBuyable::OnBuy);
    btLockedBuy = small("Bt_ShopLocked", &UcBtLevelBuyable::OnLocked);
    box->setPosition(kBoxX, kBoxY);
    lockedGroup->addChild(box);
    addChild(lockedGroup);
}

void UcBtLevelBuyable::Refresh() {
    const bool owned = HlpInvotory::GetOne(inventory(), shopItem_.idShopItem) != nullptr;
    if (owned) {
        if (!contains(btOwned.get())) addChild(btOwned);
        lockedGroup->setVisible(false);
        return;
    }
    if (contains(btOwned.get())) removeChild(btOwned.get());
    lockedGroup->setVisible(true);
    const bool affordable = GlobalProperties::player->playerSavData.current_NbCoins >= shopItem_.price;
    btBuy->setVisible(affordable);
    btLockedBuy->setVisible(!affordable);
}

void UcBtLevelBuyable::OnOwned() {
    PlayInterfaceSound(*asset_, InterfaceSound::In);
    if (!sceneClass_) return;
    TrackSceneClick("Play_" + level_);
    // The home scene ends inside this call; nothing of this button is touched afterwards.
    Ludora::LuLudora::setScene(sceneClass_(level_));
}

void UcBtLevelBuyable::OnLocked() {
    TrackSceneClick("Locked_" + level_);
    PlayInterfaceSound(*asset_, InterfaceSound::Lock);
}

void UcBtLevelBuyable::OnBuy() {
    TrackSceneClick("Buy_" + level_);
    GlobalProperties::player->SubStractCoins(shopItem_.price);
    inventory().push_back(
        InventoryItem{shopItem_.idShopItem, std::string(InventoryItemState::Buyed), shopItem_.shopItemType});
    Refresh();
    PlayInterfaceSound(*asset_, InterfaceSound::Buy);
    GlobalProperties::player->manageAchivementUnlock();
}

void UcBtLevelBuyable::dispose() {
    if (coinEvents_) coinEvents_->removeEventListener(PlayerEventType::OnCoinsValueChanged, coinListener_);
    coinEvents_ = nullptr;
    display::Sprite::dispose();
}

}  // namespace Vx
