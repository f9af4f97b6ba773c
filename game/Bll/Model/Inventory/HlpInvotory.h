// Operations over the profile's inventory list, in list order. They keep no state.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "framework/Extension/FileStorage/LuMapper.h"
#include "game/Bll/Model/Inventory/InventoryItem.h"
#include "game/Bll/Model/Inventory/ShopItem.h"

namespace Vx {

class HlpInvotory {
  public:
    using ShopMap = std::map<Ludora::LuMapKey, ShopItem>;  // the data set "dicoConfConfigShop"

    // Every entry of that kind becomes "Equiped" when its id is `idShopItem`, else "Buyed".
    static void EquipOneOfAll(std::vector<InventoryItem>& items, std::string_view shopItemType,
                              std::int32_t idShopItem);
    // The first entry with that id, or null; the pointer is into `items`.
    static InventoryItem* GetOne(std::vector<InventoryItem>& items, std::int32_t idShopItem);
    static const InventoryItem* GetOne(const std::vector<InventoryItem>& items, std::int32_t idShopItem);
    static std::int32_t CountShopItemType(const std::vector<InventoryItem>& items,
                                          std::string_view shopItemType);
    // The entity types of the shop rows of the equipped entries of that kind; entries without a
    // shop row add nothing.
    static std::vector<std::string> GetBonusTypeEquipedList(const std::vector<InventoryItem>& items,
                                                            std::string_view shopItemType,
                                                            const ShopMap& shop);
};

}  // namespace Vx
