/*
 * Turns the counters of a finished game into the lasting progress held in playerSavData: coins,
 * level statistics, best games and the gift level. The kGameStats table pairs daily and total
 * fields, and both the update after a game and the global summary walk it. Missiles added by
 * updateLevelData are what evaluateNewLevel spends, so the update must come first for a game to
 * count towards the next level. A new best score is posted along with a global figure summed from
 * the level entries.
 */
#include "game/Bll/Model/Player/Player.h"

#include <algorithm>
#include <limits>

#include "framework/Extension/FileStorage/LuConvert.h"
#include "game/Bll/Model/Player/GiftLevelRules.h"
#include "game/Bll/Model/Player/PlayerEventType.h"
#include "game/Dal/GameBackend/GameBackendService.h"

namespace Vx {
namespace {

using Counter = std::int32_t LevelData::*;

// Statistics saturate instead of wrapping: a career long enough to pass the int range keeps its
// maximum rather than turning negative.
void Add(std::int32_t& field, std::int64_t amount) {
    constexpr std::int64_t lo = std::numeric_limits<std::int32_t>::min();
    constexpr std::int64_t hi = std::numeric_limits<std::int32_t>::max();
    field = static_cast<std::int32_t>(std::clamp(std::int64_t{field} + amount, lo, hi));
}

// Widening the first operand makes the sum 64-bit, so two large counters cannot overflow before
// Add clamps the result.
std::int64_t MissilesOf(const SceneCounter& c) {
    return std::int64_t{c.NbMissileAvoided} + c.NbMissileKilled;
}

// What a finished game adds to a level, each amount to its daily and its total counter.
struct GameStat {
    Counter daily;
    Counter total;
    std::int64_t (*amount)(const SceneCounter&);
};

// One lost plane per game: the counter's own NbPlaneCrashed is not read.
constexpr GameStat kGameStats[] = {
    {&LevelData::Daily_NbGamePlayed, &LevelData::Total_NbGamePlayed,
     [](const SceneCounter&) { return std::int64_t{1}; }},
    {&LevelData::Daily_TimePlayed, &LevelData::Total_TimePlayed,
     [](const SceneCounter& c) { return std::int64_t{c.TimePlayed}; }},
    {&LevelData::Daily_CoinCollected, &LevelData::Total_CoinCollected,
     [](const SceneCounter& c) { return std::int64_t{c.NbCoins}; }},
    {&LevelData::Daily_NbMissileAvoided, &LevelData::Total_NbMissileAvoided,
     [](const SceneCounter& c) { return std::int64_t{c.NbMissileAvoided}; }},
    {&LevelData::Daily_NbMissileKilled, &LevelData::Total_NbMissileKilled,
     [](const SceneCounter& c) { return std::int64_t{c.NbMissileKilled}; }},
    {&LevelData::Daily_NbMissileTot, &LevelData::Total_NbMissileTot, MissilesOf},
    {&LevelData::Daily_NbMineKilled, &LevelData::Total_NbMineKilled,
     [](const SceneCounter& c) { return std::int64_t{c.NbMineKilled}; }},
    {&LevelData::Daily_NbAsteroidKilled, &LevelData::Total_NbAsteroidKilled,
     [](const SceneCounter& c) { return std::int64_t{c.NbAsteroidKilled}; }},
    {&LevelData::Daily_NbPlaneCrashed, &LevelData::Total_NbPlaneCrashed,
     [](const SceneCounter&) { return std::int64_t{1}; }},
};

constexpr std::string_view kGlobalLeaderboard = "Survival_Global";

}  // namespace

void Player::AddCoins(std::int32_t value, bool dispatchEvent) {
    playerSavData.current_NbCoins += value;
    // The event goes out after the balance has changed, so a listener that reads it sees the new
    // amount.
    if (dispatchEvent) objEvtDispatcher.dispatchEventWith(PlayerEventType::OnCoinsValueChanged);
}

void Player::SubStractCoins(std::int32_t value) {
    playerSavData.current_NbCoins -= value;
    objEvtDispatcher.dispatchEventWith(PlayerEventType::OnCoinsValueChanged);
}

LevelData& Player::LevelOf(const GamePartyContext& context) {
    // The map's operator[] creates a zeroed entry for a level not met before, so callers need no
    // existence check.
    return playerSavData.dicLevelData[context.GetFullName()];
}

void Player::SetGameScore(const SceneCounter& counter, const GamePartyContext& context) {
    LevelData& level = LevelOf(context);
    // A tie keeps the older game, and a first game that scores 0 sets no record.
    if (counter.Score_CurrentSceneScore <= level.BestPartyPlayed_Score) return;
    level.BestPartyPlayed_Score = counter.Score_CurrentSceneScore;
    level.BestPartyPlayed_NbMissileAvoided = counter.NbMissileAvoided;
    level.BestPartyPlayed_NbMissileKilled = counter.NbMissileKilled;
    level.BestPartyPlayed_TimePlayed = counter.TimePlayed;
    level.BestPartyPlayed_LevelWaveMax = counter.LevelWaveMax;
    GameBackendService::PostScore(context.GetFullName(), level.BestPartyPlayed_Score);
    // Computed after the level's best was replaced, so the global sum already includes the new
    // score.
    GameBackendService::PostScore(kGlobalLeaderboard, getSuvivalGlobalLevelData().BestPartyPlayed_Score);
}

void Player::updateLevelData(const SceneCounter& counter, const GamePartyContext& context) {
    LevelData& level = LevelOf(context);
    for (const GameStat& s : kGameStats) Add(level.*s.daily, s.amount(counter));
    for (const GameStat& s : kGameStats) Add(level.*s.total, s.amount(counter));
    // This count is separate from the level statistics: evaluateNewLevel takes missiles out of it,
    // while the totals keep growing.
    playerSavData.nbMissilesObtainToLevelUp += static_cast<double>(MissilesOf(counter));
}

bool Player::evaluateNewLevel() {
    const auto need =
        GiftLevelRules::GetMissileNumberForNextGiftLevel(Ludora::LuConvert::NumberToInt(playerSavData.level));
    // Written as a negated >= so that a NaN count also returns false instead of granting a level.
    if (!(playerSavData.nbMissilesObtainToLevelUp >= need)) return false;
    // The surplus is kept: at level 3 the need is 3 × 15 = 45, so 50 missiles leave 5 towards
    // level 4. One call passes one level at most; with a large surplus, another call is needed.
    playerSavData.nbMissilesObtainToLevelUp -= need;
    playerSavData.level += 1;
    objEvtDispatcher.dispatchEventWith(PlayerEventType::OnLevelUp);
    return true;
}

LevelData Player::getSuvivalGlobalLevelData() const {
    LevelData g;
    for (const auto& [name, level] : playerSavData.dicLevelData) {
        // Matches the mode text anywhere in the key, so levels of other modes stay out of the
        // summary.
        if (name.find("Survival") == std::string::npos) continue;
        for (const GameStat& s : kGameStats) {
            if (s.daily == &LevelData::Daily_NbMissileTot) continue;  // summed from its parts below
            Add(g.*s.daily, level.*s.daily);
            Add(g.*s.total, level.*s.total);
        }
        // Best scores are added across levels while the longest time is taken: bests of 300 and
        // 200 with times of 60000 and 90000 ms give 500 and 90000.
        Add(g.BestPartyPlayed_Score, level.BestPartyPlayed_Score);
        g.BestPartyPlayed_TimePlayed =
            std::max(g.BestPartyPlayed_TimePlayed, level.BestPartyPlayed_TimePlayed);
    }
    // The loop left out the missile total, so this sets it from the summed parts; adding it there
    // too would count missiles twice.
    Add(g.Daily_NbMissileTot, std::int64_t{g.Daily_NbMissileAvoided} + g.Daily_NbMissileKilled);
    Add(g.Total_NbMissileTot, std::int64_t{g.Total_NbMissileAvoided} + g.Total_NbMissileKilled);
    // Gifted coins are recorded on the session, not on a level, so they join the summary here, and
    // only when a session exists.
    if (const auto& session = playerSavData.session) {
        Add(g.Daily_CoinCollected, session->Daily_nbCoinGifted);
        Add(g.Total_CoinCollected, session->Total_nbCoinGifted);
    }
    return g;
}

}  // namespace Vx
