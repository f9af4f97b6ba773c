/*
 * Searches and updates the owned items in the list the caller passes in. Entries link to the shop
 * catalogue by idShopItem, while the kind is kept in the entry itself, so only the search for
 * equipped entity types needs the catalogue.
 */
#include "game/Bll/Model/Inventory/HlpInvotory.h"

#include <utility>

#include "game/Bll/Model/Inventory/InventoryItemState.h"

namespace Vx {

void HlpInvotory::EquipOneOfAll(std::vector<InventoryItem>& items, std::string_view shopItemType,
                                std::int32_t idShopItem) {
    for (InventoryItem& item : items) {
        // Other kinds are left alone, so equipping a plane does not take off a bonus.
        if (item.shopItemType != shopItemType) continue;
        // If no entry of the kind has the id, they all end as Buyed and nothing of that kind is
        // equipped.
        item.inventoryItemState =
            item.idShopItem == idShopItem ? InventoryItemState::Equiped : InventoryItemState::Buyed;
    }
}

InventoryItem* HlpInvotory::GetOne(std::vector<InventoryItem>& items, std::int32_t idShopItem) {
    // The cast removes just the const that as_const added; the caller's list is mutable, so
    // writing through the result is allowed.
    return const_cast<InventoryItem*>(GetOne(std::as_const(items), idShopItem));
}

const InventoryItem* HlpInvotory::GetOne(const std::vector<InventoryItem>& items, std::int32_t idShopItem) {
    for (const InventoryItem& item : items) {
        if (item.idShopItem == idShopItem) return &item;
    }
    return nullptr;
}

std::int32_t HlpInvotory::CountShopItemType(const std::vector<InventoryItem>& items,
                                            std::string_view shopItemType) {
    std::int32_t count = 0;
    for (const InventoryItem& item : items) count += item.shopItemType == shopItemType ? 1 : 0;
    return count;
}

std::vector<std::string> HlpInvotory::GetBonusTypeEquipedList(const std::vector<InventoryItem>& items,
                                                              std::string_view shopItemType,
                                                              const ShopMap& shop) {
    std::vector<std::string> types;
    for (const InventoryItem& item : items) {
        if (item.shopItemType != shopItemType || item.inventoryItemState != InventoryItemState::Equiped)
            continue;
        // The shop map is keyed by LuMapKey, so the int32 id is widened to 64 bits to build the
        // key.
        auto row = shop.find(Ludora::LuMapKey(std::int64_t{item.idShopItem}));
        if (row != shop.end()) types.push_back(row->second.entityType);
    }
    return types;
}

}  // namespace Vx
