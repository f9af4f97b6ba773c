/*
 * Checks the inventory helpers against a small hand-built shop and an inventory of nine entries.
 * Lookup, equipping and counting work on the entries alone, while listing the equipped bonuses
 * also takes the shop map, which turns an id into its entity text. Each test builds its own
 * inventory with Owned, so a change of state in one test does not reach another, and results are
 * checked by position in that list.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/Bll/Model/Inventory/HlpInvotory.h"

namespace {

using Vx::HlpInvotory;
using Vx::InventoryItem;

HlpInvotory::ShopMap Shop() {
    HlpInvotory::ShopMap shop;
    auto row = [&shop](int id, const char* type, const char* entity) {
        Vx::ShopItem item;
        item.idShopItem = id;
        item.shopItemType = type;
        item.entityType = entity;
        shop[std::int64_t{id}] = item;
    };
    row(2, "Attack", "CollectableFireGun");
    row(6, "Attack", "CollectableSlowMo");
    row(8, "Attack", "CollectablesImmortal");
    row(23, "Plane", "PlaneMirage");
    row(24, "Plane", "PlaneFullBack");
    row(60, "PowerUp", "PowerUp");
    row(61, "PowerUp", "PowerUp");
    return shop;
}

// The order matters: the tests reach entries by index, such as items[3] for the attack with id 6.
// Ids 51 and 99 have no row in Shop.
std::vector<InventoryItem> Owned() {
    return {
        {23, "Equiped", "Plane"},   {24, "Buyed", "Plane"},     {2, "Buyed", "Attack"},
        {6, "Equiped", "Attack"},   {8, "Buyed", "Attack"},     {51, "Buyed", "Level"},
        {60, "Equiped", "PowerUp"}, {61, "Equiped", "PowerUp"}, {99, "Equiped", "Attack"}};  // no shop row
}

TEST(HlpInvotory, GetOneFindsTheFirstEntryOrNothing) {
    std::vector<InventoryItem> none;
    EXPECT_EQ(HlpInvotory::GetOne(none, 23), nullptr);
    std::vector<InventoryItem> items = Owned();
    items.push_back({23, "Buyed", "Plane"});
    // Two entries now have id 23; comparing addresses proves that the one at index 0 is returned
    // and not a copy or the later one.
    EXPECT_EQ(HlpInvotory::GetOne(items, 23), &items[0]);
    EXPECT_EQ(HlpInvotory::GetOne(items, 52), nullptr);
}

TEST(HlpInvotory, EquipOneOfAllTouchesOnlyThatKind) {
    std::vector<InventoryItem> items = Owned();
    HlpInvotory::EquipOneOfAll(items, "Plane", 24);
    EXPECT_EQ(items[0].inventoryItemState, "Buyed");
    EXPECT_EQ(items[1].inventoryItemState, "Equiped");
    EXPECT_EQ(items[3].inventoryItemState, "Equiped");  // an attack, untouched
    HlpInvotory::EquipOneOfAll(items, "Plane", 31);     // not owned: every plane ends up bought only
    EXPECT_EQ(items[0].inventoryItemState, "Buyed");
    EXPECT_EQ(items[1].inventoryItemState, "Buyed");
}

TEST(HlpInvotory, CountsAndEquippedListsByKind) {
    std::vector<InventoryItem> items = Owned();
    HlpInvotory::ShopMap shop = Shop();
    // Ids 2, 6, 8 and 99 count, whatever their state and even without a shop row.
    EXPECT_EQ(HlpInvotory::CountShopItemType(items, "Attack"), 4);
    // Entries 6 and 99 are equipped attacks, but 99 has no shop row to give an entity, so it is
    // left out.
    EXPECT_EQ(HlpInvotory::GetBonusTypeEquipedList(items, "Attack", shop),
              (std::vector<std::string>{"CollectableSlowMo"}));
    // Ids 60 and 61 share one entity text and both are listed: duplicates are kept.
    EXPECT_EQ(HlpInvotory::GetBonusTypeEquipedList(items, "PowerUp", shop),
              (std::vector<std::string>{"PowerUp", "PowerUp"}));
    EXPECT_EQ(HlpInvotory::GetBonusTypeEquipedList(items, "Plane", shop),
              (std::vector<std::string>{"PlaneMirage"}));
    EXPECT_TRUE(HlpInvotory::GetBonusTypeEquipedList(items, "Level", shop).empty());
}

}  // namespace
