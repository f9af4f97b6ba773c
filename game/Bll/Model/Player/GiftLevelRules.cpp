/*
 * Computes gift-level goals and rewards from two band tables of the same shape, plus a random free
 * gift.
 */
#include "game/Bll/Model/Player/GiftLevelRules.h"

#include <string>

#include "framework/LuTools/LuMath.h"

namespace Vx {
namespace {

// Bands tested in order: up to `upTo`, level × `factor`; above the last band, a flat amount.
struct Band {
    std::int32_t upTo;
    std::int32_t factor;
};

constexpr Band kMissileBands[] = {{5, 15}, {10, 25}, {15, 50}, {20, 90}, {25, 140}};
constexpr Band kCoinBands[] = {{5, 30}, {10, 40}, {15, 60}, {20, 95}, {25, 130}};
constexpr std::int32_t kAboveTheBands = 5000;

std::int32_t FromBands(const Band (&bands)[5], std::int32_t level) {
    for (const Band& b : bands) {
        // The first band that fits wins: level 7 passes over 5 and stops at 10, giving 7 × 25 =
        // 175 missiles or 7 × 40 = 280 coins.
        if (level <= b.upTo) return static_cast<std::int32_t>(std::int64_t{level} * b.factor);
    }
    // Level 25 still needs 25 × 140 = 3500 missiles; from level 26 both tables give 5000.
    return kAboveTheBands;
}

Reward Coins(std::int64_t n) {
    return Reward{std::string(RewardType::Coins), static_cast<std::int32_t>(n)};
}

}  // namespace

std::int32_t GiftLevelRules::GetMissileNumberForNextGiftLevel(std::int32_t level) {
    return FromBands(kMissileBands, level);
}

Reward GiftLevelRules::GetRewardCoin(std::int32_t level) {
    return Coins(FromBands(kCoinBands, level));
}

Reward GiftLevelRules::GetFreeCamCoin(std::int32_t level) {
    const double low = 80.0 + level;
    // The cast drops the fraction: at level 10, a draw of 120.8 from the range starting at 90 pays
    // 120 coins.
    return Coins(static_cast<std::int64_t>(Ludora::LuMath::RandomRange(low, low + 70)));
}

}  // namespace Vx
