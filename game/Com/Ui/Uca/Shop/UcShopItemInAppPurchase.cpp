/*
 * Assembles a coin-pack row straight on a display container, using the static helpers of the card
 * base and the state base without deriving from either. It reads neither the inventory nor the
 * coin balance and listens to no coin event, so no code here moves the button on from the state
 * set at construction. A tap comes back to OnTap as the button's index.
 */
#include "game/Com/Ui/Uca/Shop/UcShopItemInAppPurchase.h"

#include "game/Com/Ui/ControlTheme/CssSize.h"
#include "game/Com/Ui/ControlTheme/LabelStyleType.h"
#include "game/Com/Ui/Uca/Shop/UcPrice.h"
#include "game/Com/Ui/Uca/Shop/UcShopItemStateBase.h"

namespace Vx {
namespace {
// Texts start past this row's own picture box; the base's kTextX assumes a box 88 wide and would
// put them at 104 whatever width is drawn here.
constexpr double kTextX = CssSize::Shop_InAppPurchase_ItemImageWidth + UcShopItemBaseCenter::kTextGap;
constexpr double kDescriptionY = 48;
// Sizes both the buttons built and the sound table in OnTap, so the two must change together.
constexpr int kButtonCount = 3;  // locked, buy, equipped
}  // namespace

UcShopItemInAppPurchase::UcShopItemInAppPurchase(std::int32_t, display::TexturePtr picture, std::string name,
                                                 std::string description, std::int32_t, double,
                                                 std::string currency, Ludora::IPackAssets* asset)
    : _currency(std::move(currency)), _asset(asset) {
    UcShopItemBaseCenter::DrawCard(*this, std::move(picture), CssSize::Shop_InAppPurchase_ItemImageWidth);
    UcShopItemBaseCenter::AddLabel(*this, LabelStyleType::UiPanel_ShopItem_Title, std::move(name), kTextX,
                                   UcShopItemBaseCenter::kTitleY);
    UcShopItemBaseCenter::AddLabel(*this, LabelStyleType::UiPanel_ShopItem_Span, std::move(description),
                                   kTextX, kDescriptionY);
    _buttonMultiState = std::make_shared<ButtonMultiState>(
        UcShopItemStateBase::StateButtons(*asset, kButtonCount, [this](int index) { OnTap(index); }));
    UcShopItemBaseCenter::PlacePriceColumn(*this, std::make_shared<UcPrice>(asset, _price),
                                           _buttonMultiState);
    _buttonMultiState->setState(ShopButtonIndex::Locked);
}

void UcShopItemInAppPurchase::OnTap(int index) {
    static constexpr const char* kSounds[kButtonCount] = {"Bt_Lock_Mp3_Sfx", "Bt_Buy_Mp3_Sfx",
                                                          "Bt_In_Mp3_Sfx"};
    // The check protects the table read: 0 to 2 have a sound, other indexes do nothing.
    if (index >= 0 && index < kButtonCount) UcShopItemStateBase::PlaySound(*_asset, kSounds[index]);
}

}  // namespace Vx
