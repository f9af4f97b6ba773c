#pragma once

#include <string_view>

namespace Vx {

// Kinds of shop rows; the same texts stand in the shop data set and in each inventory entry.
struct ShopItemType {
    static constexpr std::string_view Plane = "Plane";
    static constexpr std::string_view BonusAttack = "Attack";
    static constexpr std::string_view BonusDefense = "Defense";
    static constexpr std::string_view PowerUp = "PowerUp";
    static constexpr std::string_view Level = "Level";
};

}  // namespace Vx
