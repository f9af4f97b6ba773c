// Statistics of one survival level: daily counters (cleared by each retention report), totals
// and the level's best game. Times are milliseconds.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "framework/Extension/FileStorage/LuField.h"

namespace Vx {

// Player finds one of these per full level name and creates it on first use, so a level not yet
// played reads as zeros.
struct LevelData {
    static constexpr std::string_view kQualifiedName = "Vx.Bll.Model.Game.Mode.Survival::LevelData";

    // Player raises the daily counters together with their Total_ partners, by the same amounts.
    std::int32_t Daily_NbGamePlayed = 0;
    std::int32_t Daily_TimePlayed = 0;
    std::int32_t Daily_CoinCollected = 0;
    std::int32_t Daily_NbMissileAvoided = 0;
    std::int32_t Daily_NbMissileKilled = 0;
    std::int32_t Daily_NbMissileTot = 0;
    std::int32_t Daily_NbMineKilled = 0;
    std::int32_t Daily_NbAsteroidKilled = 0;
    std::int32_t Daily_NbPlaneCrashed = 0;
    std::int32_t Total_NbGamePlayed = 0;
    // An int32 holds 2,147,483,647 ms, about 24.8 days of play; Player's adding stops there
    // instead of wrapping.
    std::int32_t Total_TimePlayed = 0;
    std::int32_t Total_CoinCollected = 0;
    std::int32_t Total_NbMissileAvoided = 0;
    std::int32_t Total_NbMissileKilled = 0;
    std::int32_t Total_NbMissileTot = 0;
    std::int32_t Total_NbMineKilled = 0;
    std::int32_t Total_NbAsteroidKilled = 0;
    std::int32_t Total_NbPlaneCrashed = 0;
    // The five BestPartyPlayed_ values describe one game and are replaced together when a higher
    // score arrives.
    std::int32_t BestPartyPlayed_Score = 0;
    std::int32_t BestPartyPlayed_NbMissileAvoided = 0;
    std::int32_t BestPartyPlayed_NbMissileKilled = 0;
    std::int32_t BestPartyPlayed_TimePlayed = 0;
    std::int32_t BestPartyPlayed_LevelWaveMax = 0;

    static std::span<const Ludora::Field<LevelData>> Fields();
};

}  // namespace Vx
