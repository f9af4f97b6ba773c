/*
 * Builds the rows for the shop records of one kind, so that the same class serves several shop
 * lists that differ only in the kind passed in.
 */
#include "game/Com/Ui/Uca/Shop/ListShopItemNormal.h"

#include "game/Bll/Bll.h"
#include "game/Bll/Model/Inventory/InventoryItemState.h"
#include "game/Com/Ui/ControlTheme/ThemeTextures.h"

namespace Vx {

ListShopItemNormal::ListShopItemNormal(double width, double height, const DicoDataSet* dataSets,
                                       Ludora::IPackAssets* asset, std::string shopItemType)
    : ShopListBase(width, height), _shopItemType(std::move(shopItemType)) {
    const auto pictures = asset->GetTextureAtlas("CollectableBig");
    for (const auto& [key, item] : dataSets->dicoConfConfigShop) {
        // Compares with the member because the parameter has been moved from by now. The match is
        // exact, case included; a kind found in no record gives an empty list.
        if (item.shopItemType != _shopItemType) continue;
        // Read once for each row at building; this list has no refresh of its own.
        const std::string state =
            UcShopItemStateBase::StateInInventory(item.idShopItem, std::string(InventoryItemState::Buyable));
        AddRow(std::make_shared<UcShopItemNormal>(item.name, item.description,
                                                  requireTexture(*pictures, item.refTexture), item.price,
                                                  asset, state, item.idShopItem, item.shopItemType));
    }
}

}  // namespace Vx
