// One owned row of the shop data set, as the save file keeps it.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "framework/Extension/FileStorage/LuField.h"

namespace Vx {

struct InventoryItem {
    static constexpr std::string_view kQualifiedName = "Vx.Bll.Model.Inventory::InventoryItem";

    std::int32_t idShopItem = 0;     // key of the shop data set
    std::string inventoryItemState;  // an InventoryItemState value
    std::string shopItemType;        // a ShopItemType value

    static std::span<const Ludora::Field<InventoryItem>> Fields();
};

}  // namespace Vx
