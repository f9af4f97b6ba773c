// One reward handed to the gift panel.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Vx {

struct RewardType {
    static constexpr std::string_view Coins = "Coins";
    static constexpr std::string_view ShopItem = "ShopItem";
};

struct Reward {
    std::string rewardType;  // a RewardType value
    std::int32_t nbReward = 0;
};

}  // namespace Vx
