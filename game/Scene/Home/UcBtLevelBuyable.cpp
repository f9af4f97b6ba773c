/*
 * Shows one level as owned or locked and turns its clicks into a game start, a purchase or a
 * locked sound. Refresh alone chooses the look, from the profile's inventory and coin balance, so
 * code that changes either has to lead to a Refresh. The constructor builds both looks before it
 * listens for balance changes, and a purchase calls Refresh itself once the item is stored.
 * dispose ends the listening.
 */
#include "game/Scene/Home/UcBtLevelBuyable.h"

#include <string>

#include "framework/Core/LuLudora.h"
#include "game/Bll/Model/Inventory/HlpInvotory.h"
#include "game/Bll/Model/Inventory/InventoryItemState.h"
#include "game/Bll/Model/Player/Player.h"
#include "game/Bll/Model/Player/PlayerEventType.h"
#include "game/Com/Ui/ControlTheme/CssColor.h"
#include "game/Com/Ui/ControlTheme/ThemeTextures.h"
#include "game/Com/Ui/Uc/Com/InterfaceFeedback.h"
#include "game/Com/Ui/Uca/Shop/UcPrice.h"
#include "game/Global/GlobalProperties.h"
#include "platform/display/Quad.h"

namespace Vx {
namespace {
// The price box: the tag over the buy buttons, in the lower right of the locked picture's window,
// clear of its ink line; the picture keeps its padlock to the window's left part.
constexpr double kSmall = 0.75;
// kPad is the space around the tag and the buttons inside the box; kInset keeps the box off the
// window's right and bottom edges.
constexpr double kPad = 2, kInset = 3;
constexpr double kBoxAlpha = 0.85;

// A profile without an inventory gets an empty one, so callers can search and append without a
// test. The reference leads into the profile itself, so an append changes the player's data.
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
    // The owned button is created but not yet added as a child; Refresh adds it when the level is
    // owned.
    btOwned = std::make_shared<ButtonTextureTitle>(
        [this] { OnOwned(); }, requireTexture(*asset->GetTextureAtlas("UiHome"), shopItem_.refTexture),
        shopItem_.name);
    BuildLockedGroup();
    // The dispatcher's address is kept so that dispose removes the listener from the same object
    // it was added to.
    coinEvents_ = &GlobalProperties::player->objEvtDispatcher;
    coinListener_ = coinEvents_->addEventListener(
        PlayerEventType::OnCoinsValueChanged, [this](runtime::Event&) { Refresh(); }, lifeToken());
    Refresh();
}

void UcBtLevelBuyable::BuildLockedGroup() {
    lockedGroup = std::make_shared<display::Sprite>();
    btLocked = std::make_shared<ButtonTextureTitle>(
        [this] { OnLocked(); }, requireTexture(*asset_->GetTextureAtlas("UiHome"), "Bt_Locked"),
        shopItem_.name);
    lockedGroup->addChild(btLocked);
    BuildPriceBox();
    lockedGroup->addChild(priceBox);
    addChild(lockedGroup);
}

void UcBtLevelBuyable::BuildPriceBox() {
    priceTag = std::make_shared<UcPrice>(asset_, shopItem_.price);
    priceTag->textField->setColor(CssColor::Black);
    priceTag->setScale(kSmall);
    // Like the box's background, the tag lets taps through to the locked picture.
    priceTag->setTouchable(false);
    const auto uiCom = asset_->GetTextureAtlas("UiCom");
    const auto small = [&](const char* texture, void (UcBtLevelBuyable::*action)()) {
        auto b = std::make_shared<ButtonTexture>([this, action] { (this->*action)(); },
                                                 requireTexture(*uiCom, texture));
        b->setScale(kSmall);
        return b;
    };
    btBuy = small("Bt_ShopBuy", &UcBtLevelBuyable::OnBuy);
    btLockedBuy = small("Bt_ShopLocked", &UcBtLevelBuyable::OnLocked);

    // The box is sized from its contents, measured after scaling. With a tag of 60 by 20 and a buy
    // button 30 high, w is 64, buttonsY is 24 and h is 56. The inner frame ends at x 198 and y
    // 116, so the box is placed at 131, 57 and ends 3 units inside both edges.
    const double w = priceTag->width() + 2 * kPad;
    const double buttonsY = priceTag->height() + 2 * kPad;
    const double h = buttonsY + btBuy->height() + kPad;
    auto back = std::make_shared<display::Quad>(w, h, CssColor::White);
    back->setAlpha(kBoxAlpha);
    // A tap on the box but off its buttons is a tap on the locked picture below.
    back->setTouchable(false);
    priceBox = std::make_shared<display::Sprite>();
    priceBox->addChild(back);
    priceTag->setPosition(kPad, kPad);
    priceBox->addChild(priceTag);
    // Both buttons share one centred place, as Refresh shows just one of them at a time.
    for (const auto& b : {btBuy, btLockedBuy}) {
        b->setPosition((w - b->width()) / 2, buttonsY);
        priceBox->addChild(b);
    }
    priceBox->setPosition(kInnerFrame.right() - kInset - w, kInnerFrame.bottom() - kInset - h);
}

void UcBtLevelBuyable::Refresh() {
    const bool owned = HlpInvotory::GetOne(inventory(), shopItem_.idShopItem) != nullptr;
    if (owned) {
        // The owned button joins and leaves the child list while the locked group stays a child
        // and changes its visibility. The contains tests let Refresh run any number of times in
        // the same state.
        if (!contains(btOwned.get())) addChild(btOwned);
        lockedGroup->setVisible(false);
        return;
    }
    if (contains(btOwned.get())) removeChild(btOwned.get());
    lockedGroup->setVisible(true);
    // A balance equal to the price is enough: at a price of 500, 500 coins show the buy button and
    // 499 the locked one.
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

// The price is not compared with the balance again here; the method relies on btBuy being visible
// only while the level is affordable.
void UcBtLevelBuyable::OnBuy() {
    TrackSceneClick("Buy_" + level_);
    GlobalProperties::player->SubStractCoins(shopItem_.price);
    inventory().push_back(
        InventoryItem{shopItem_.idShopItem, std::string(InventoryItemState::Buyed), shopItem_.shopItemType});
    // Needed even if the subtraction has already caused a Refresh through the coin event, because
    // the item was not in the inventory at that moment.
    Refresh();
    PlayInterfaceSound(*asset_, InterfaceSound::Buy);
    // Runs after the item is stored, so the achievement check can take the purchase into account.
    GlobalProperties::player->manageAchivementUnlock();
}

void UcBtLevelBuyable::dispose() {
    // Clearing the pointer makes a second dispose skip the removal.
    if (coinEvents_) coinEvents_->removeEventListener(PlayerEventType::OnCoinsValueChanged, coinListener_);
    coinEvents_ = nullptr;
    display::Sprite::dispose();
}

}  // namespace Vx
