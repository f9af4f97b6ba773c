// One row of the shop catalogue (data set "DsConfigShop_Xml").
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "framework/Extension/FileStorage/LuField.h"

namespace Vx {

struct ShopItem {
    std::int32_t idShopItem = 0;  // key; an InventoryItem refers to it
    std::string refTexture;
    std::int32_t price = 0;  // coins
    std::string shopItemType;
    std::string name;
    std::string description;
    std::string entityType;  // what the item brings into the game; "Level" or "PowerUp" for those rows

    static std::span<const Ludora::Field<ShopItem>> Fields();
};

}  // namespace Vx
