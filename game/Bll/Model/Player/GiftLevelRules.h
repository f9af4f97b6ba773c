// The gift-level tables: missiles needed to pass a gift level, the coins it pays, and the coins
// of a free gift. The business hub offers them as its own operations.
#pragma once

#include <cstdint>

#include "game/Com/Ui/Uca/Gift/Reward.h"

namespace Vx {

struct GiftLevelRules {
    // Missiles (avoided plus destroyed) needed to pass `level`.
    static std::int32_t GetMissileNumberForNextGiftLevel(std::int32_t level);
    // The coins paid when `level` is passed.
    static Reward GetRewardCoin(std::int32_t level);
    // A random amount from 80 + level to 149 + level (one draw of LuMath's random source).
    static Reward GetFreeCamCoin(std::int32_t level);
};

}  // namespace Vx
