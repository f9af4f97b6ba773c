/*
 * Describes an owned item to the field mapper by its id, state and kind; the name, price and
 * texture stay in the shop row alone.
 */
#include "game/Bll/Model/Inventory/InventoryItem.h"

#include "framework/Extension/FileStorage/LuFieldCodec.h"

namespace Vx {

std::span<const Ludora::Field<InventoryItem>> InventoryItem::Fields() {
    using Ludora::MakeField;
    static constexpr Ludora::Field<InventoryItem> kFields[] = {
        MakeField<&InventoryItem::idShopItem>("idShopItem"),
        MakeField<&InventoryItem::inventoryItemState>("inventoryItemState"),
        MakeField<&InventoryItem::shopItemType>("shopItemType"),
    };
    return kFields;
}

}  // namespace Vx
