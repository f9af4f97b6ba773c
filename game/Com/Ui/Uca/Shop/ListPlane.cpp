/*
 * Turns the shop's plane records into rows by joining three data sets. The shop record gives the
 * name, picture, price and item id, and its entity type is the key to the life and movement
 * records. The data sets are read only while building; later changes in the inventory or balance
 * reach the rows through refreshList().
 */
#include "game/Com/Ui/Uca/Shop/ListPlane.h"

#include "framework/Debug/LuLogger.h"
#include "game/Bll/Bll.h"
#include "game/Bll/Model/Inventory/InventoryItemState.h"
#include "game/Bll/Model/Inventory/ShopItemType.h"
#include "game/Com/Ui/ControlTheme/ThemeTextures.h"

namespace Vx {

ListPlane::ListPlane(double width, double height, const DicoDataSet* dataSets, Ludora::IPackAssets* asset)
    : ShopListBase(width, height) {
    const auto pictures = asset->GetTextureAtlas("Planes");
    for (const auto& [key, item] : dataSets->dicoConfConfigShop) {
        // Other kinds are passed over before the lookups, so the warning below concerns planes
        // only.
        if (item.shopItemType != ShopItemType::Plane) continue;
        const auto life = dataSets->dicoConfDsILifeable.find(Ludora::LuMapKey(item.entityType));
        const auto move = dataSets->dicoConfIMoveable.find(Ludora::LuMapKey(item.entityType));
        // Both records are needed, as the row reads through both iterators; one missing record
        // drops the plane but not the ones after it.
        if (life == dataSets->dicoConfDsILifeable.end() || move == dataSets->dicoConfIMoveable.end()) {
            Ludora::LuLogger::LogWarning("no life or movement record for the plane " + item.entityType,
                                         nullptr, "ListPlane");
            continue;
        }
        const std::string state =
            UcShopItemStateBase::StateInInventory(item.idShopItem, std::string(InventoryItemState::Buyable));
        // Each row gets a plain pointer back to this list, which in turn holds the row by shared
        // pointer. A row must not use that pointer after the list is gone.
        AddRow(std::make_shared<UcShopItemPlane>(
            item.name, requireTexture(*pictures, item.refTexture), item.entityType, life->second.life,
            move->second.stepSpeedMouvement, move->second.stepSpeedRotation, item.price, asset, state,
            item.idShopItem, item.shopItemType, this));
    }
}

void ListPlane::refreshList() {
    // Updates the existing rows in place; none is added, removed or moved.
    for (const auto& row : rows()) row->refreshComp();
}

}  // namespace Vx
