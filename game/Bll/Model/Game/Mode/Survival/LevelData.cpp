/*
 * Connects the statistics of a level to their text names through one constant table. The table
 * runs in the order of the struct: nine daily counters, the nine matching totals, then five values
 * of the best game. Fields() does no work per call and returns a view of that table.
 */
#include "game/Bll/Model/Game/Mode/Survival/LevelData.h"

#include "framework/Extension/FileStorage/LuFieldCodec.h"

namespace Vx {

std::span<const Ludora::Field<LevelData>> LevelData::Fields() {
    using Ludora::MakeField;
    // Adding a member to LevelData does not add it here: without its own entry it is absent from
    // the span, and code that walks the fields passes over it. The member pointer and the text are
    // given separately, so a mismatched pair would still compile.
    static constexpr Ludora::Field<LevelData> kFields[] = {
        MakeField<&LevelData::Daily_NbGamePlayed>("Daily_NbGamePlayed"),
        MakeField<&LevelData::Daily_TimePlayed>("Daily_TimePlayed"),
        MakeField<&LevelData::Daily_CoinCollected>("Daily_CoinCollected"),
        MakeField<&LevelData::Daily_NbMissileAvoided>("Daily_NbMissileAvoided"),
        MakeField<&LevelData::Daily_NbMissileKilled>("Daily_NbMissileKilled"),
        MakeField<&LevelData::Daily_NbMissileTot>("Daily_NbMissileTot"),
        MakeField<&LevelData::Daily_NbMineKilled>("Daily_NbMineKilled"),
        MakeField<&LevelData::Daily_NbAsteroidKilled>("Daily_NbAsteroidKilled"),
        MakeField<&LevelData::Daily_NbPlaneCrashed>("Daily_NbPlaneCrashed"),
        MakeField<&LevelData::Total_NbGamePlayed>("Total_NbGamePlayed"),
        MakeField<&LevelData::Total_TimePlayed>("Total_TimePlayed"),
        MakeField<&LevelData::Total_CoinCollected>("Total_CoinCollected"),
        MakeField<&LevelData::Total_NbMissileAvoided>("Total_NbMissileAvoided"),
        MakeField<&LevelData::Total_NbMissileKilled>("Total_NbMissileKilled"),
        MakeField<&LevelData::Total_NbMissileTot>("Total_NbMissileTot"),
        MakeField<&LevelData::Total_NbMineKilled>("Total_NbMineKilled"),
        MakeField<&LevelData::Total_NbAsteroidKilled>("Total_NbAsteroidKilled"),
        MakeField<&LevelData::Total_NbPlaneCrashed>("Total_NbPlaneCrashed"),
        MakeField<&LevelData::BestPartyPlayed_Score>("BestPartyPlayed_Score"),
        MakeField<&LevelData::BestPartyPlayed_NbMissileAvoided>("BestPartyPlayed_NbMissileAvoided"),
        MakeField<&LevelData::BestPartyPlayed_NbMissileKilled>("BestPartyPlayed_NbMissileKilled"),
        MakeField<&LevelData::BestPartyPlayed_TimePlayed>("BestPartyPlayed_TimePlayed"),
        MakeField<&LevelData::BestPartyPlayed_LevelWaveMax>("BestPartyPlayed_LevelWaveMax"),
    };
    // The array converts to a span that carries its length, so callers need no separate count.
    return kFields;
}

}  // namespace Vx
