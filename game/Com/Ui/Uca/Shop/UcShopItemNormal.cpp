/*
 * Carries out the taps of a bonus row. A buy, equip or unequip tap changes the profile's inventory
 * first, then has the base read it again to pick the button, and last reports the event and plays
 * a sound. The button thus follows the stored entry, not the tap itself.
 */
#include "game/Com/Ui/Uca/Shop/UcShopItemNormal.h"

#include "game/Bll/Model/Inventory/HlpInvotory.h"
#include "game/Bll/Model/Inventory/InventoryItemState.h"
#include "game/Com/Ui/ControlTheme/LabelStyleType.h"

namespace Vx {
namespace {
constexpr double kDescriptionY = 48;
}

UcShopItemNormal::UcShopItemNormal(std::string name, std::string description, display::TexturePtr picture,
                                   std::int32_t price, Ludora::IPackAssets* asset, std::string state,
                                   std::int32_t idShopItem, std::string shopItemType)
    : UcShopItemStateBase({name, std::move(picture), price, idShopItem, std::move(shopItemType)}, asset,
                          std::move(state)) {
    // The base's record took a copy of the name, so it is still whole here and may be moved.
    AddLabel(*this, LabelStyleType::UiPanel_ShopItem_Title, std::move(name), kTextX, kTitleY);
    AddLabel(*this, LabelStyleType::UiPanel_ShopItem_Span, std::move(description), kTextX, kDescriptionY);
}

void UcShopItemNormal::OnTap(int index) {
    switch (index) {
        case ShopButtonIndex::Locked:
            TapLocked();
            break;
        case ShopButtonIndex::Buy:
            // The refresh has to follow the payment: the coin event raised while paying finds no
            // entry yet, and it is the new "Equiped" entry that brings up button 2.
            PayAndTakeEquipped();
            refreshButtonMultiState();
            Track("Buy");
            PlaySound("Bt_Buy_Mp3_Sfx");
            break;
        case ShopButtonIndex::Equiped:
        case ShopButtonIndex::Equip: {
            // The index tells which button was showing: a tap on 3 stores "Equiped" and brings up
            // 2, a tap on 2 stores "Buyed" and brings up 3. Without an entry nothing is stored,
            // but the event and the sound still go out.
            const bool equip = index == ShopButtonIndex::Equip;
            if (InventoryItem* item = HlpInvotory::GetOne(Inventory(), _idShopItem))
                item->inventoryItemState = equip ? InventoryItemState::Equiped : InventoryItemState::Buyed;
            refreshButtonMultiState();
            Track(equip ? "Equip" : "UnEquip");
            PlaySound("Bt_In_Mp3_Sfx");
            break;
        }
        default:
            break;
    }
}

}  // namespace Vx
