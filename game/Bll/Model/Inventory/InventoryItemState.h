#pragma once

#include <string_view>

namespace Vx {

struct InventoryItemState {
    static constexpr std::string_view Buyable = "Buyable";  // shown on a card, never stored
    static constexpr std::string_view Buyed = "Buyed";
    static constexpr std::string_view Equiped = "Equiped";
};

}  // namespace Vx
