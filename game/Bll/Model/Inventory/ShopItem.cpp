/*
 * Provides the field table of a shop row, from its key to the entity type it brings into the game.
 */
#include "game/Bll/Model/Inventory/ShopItem.h"

#include "framework/Extension/FileStorage/LuFieldCodec.h"

namespace Vx {

std::span<const Ludora::Field<ShopItem>> ShopItem::Fields() {
    using Ludora::MakeField;
    // The idShopItem value links a row to owned entries, so renumbering rows would redirect
    // existing inventories.
    static constexpr Ludora::Field<ShopItem> kFields[] = {
        MakeField<&ShopItem::idShopItem>("idShopItem"),
        MakeField<&ShopItem::refTexture>("refTexture"),
        MakeField<&ShopItem::price>("price"),
        MakeField<&ShopItem::shopItemType>("shopItemType"),
        MakeField<&ShopItem::name>("name"),
        MakeField<&ShopItem::description>("description"),
        MakeField<&ShopItem::entityType>("entityType"),
    };
    return kFields;
}

}  // namespace Vx
