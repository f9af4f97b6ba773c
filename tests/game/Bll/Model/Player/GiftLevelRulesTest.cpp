/*
 * Checks the gift level bands and the free gift through tables of cases. The first test takes both
 * ends of the bands, so a shifted boundary shows up, and the second replaces the random source
 * with a fixed draw to make the result predictable.
 */
#include "game/Bll/Model/Player/GiftLevelRules.h"

#include <gtest/gtest.h>

#include "framework/LuTools/LuMath.h"

namespace {

using Vx::GiftLevelRules;

TEST(GiftLevelRules, MissilesNeededAndCoinsPaidFollowTheBands) {
    struct Case {
        int level, missiles, coins;
    };
    // Up to level 25 both values are a band's rate times the level: at level 6, 25 missiles and 40
    // coins per level give 150 and 240. From 26 on both stay at 5000.
    const Case cases[] = {{1, 15, 30},      {2, 30, 60},      {5, 75, 150},     {6, 150, 240},
                          {10, 250, 400},   {11, 550, 660},   {15, 750, 900},   {16, 1440, 1520},
                          {20, 1800, 1900}, {21, 2940, 2730}, {25, 3500, 3250}, {26, 5000, 5000},
                          {400, 5000, 5000}};
    for (const Case& c : cases) {
        EXPECT_EQ(GiftLevelRules::GetMissileNumberForNextGiftLevel(c.level), c.missiles) << c.level;
        Vx::Reward r = GiftLevelRules::GetRewardCoin(c.level);
        EXPECT_EQ(r.rewardType, "Coins");
        EXPECT_EQ(r.nbReward, c.coins) << c.level;
    }
}

TEST(GiftLevelRules, AFreeGiftIsAWholeNumberFrom80To149AboveTheLevel) {
    struct Case {
        double draw;
        int level, coins;
    };
    // Before the level is added, a draw of 0 gives 80 and one just under 1 gives 149; at level 30
    // that makes 110 and 179.
    const Case cases[] = {{0, 1, 81}, {0.5, 1, 116}, {0.999999, 1, 150}, {0, 30, 110}, {0.999999, 30, 179}};
    for (const Case& c : cases) {
        Ludora::LuMath::SetRandomSource([&] { return c.draw; });
        Vx::Reward r = GiftLevelRules::GetFreeCamCoin(c.level);
        EXPECT_EQ(r.rewardType, "Coins");
        EXPECT_EQ(r.nbReward, c.coins) << c.draw << " at level " << c.level;
    }
    // The installed source reads the loop's case by reference, so it must not outlive the table.
    Ludora::LuMath::SetRandomSource(nullptr);
}

}  // namespace
