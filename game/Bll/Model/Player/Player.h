// The single holder of the profile and its rules: coins, level statistics, best scores with their
// leaderboard posts, the gift level, the achievements, and loading or creating the profile.
// No operation writes the save file; the screens that change the profile save it afterwards.
#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "game/Bll/Model/Game/GamePartyContext.h"
#include "game/Bll/Model/Game/Mode/Survival/LevelData.h"
#include "game/Bll/Model/Game/SceneCounter.h"
#include "game/Bll/Model/Inventory/HlpInvotory.h"
#include "game/Bll/Model/Player/PlayerSavData_1_3_0_0.h"
#include "platform/runtime/Event.h"

namespace Vx {

class Player {
  public:
    explicit Player(PlayerSavData_1_3_0_0 profile) : playerSavData(std::move(profile)) {}
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;

    // May be replaced by a new profile; the dispatcher and its listeners stay.
    PlayerSavData_1_3_0_0 playerSavData;
    // Carries PlayerEventType events, without data and without bubbling.
    runtime::EventDispatcher objEvtDispatcher;
    // The shop data set the equipped-item rule looks up; not owned. The hub points it at its map
    // once the data sets are built; while null no equipped item counts.
    const HlpInvotory::ShopMap* shopCatalogue = nullptr;

    void AddCoins(std::int32_t value, bool dispatchEvent = true);
    // No check against the balance: callers check it first.
    void SubStractCoins(std::int32_t value);
    // Keeps a score strictly above the level's best and posts it, with the sum of the level bests
    // to "Survival_Global".
    void SetGameScore(const SceneCounter& counter, const GamePartyContext& context);
    // Adds a finished game to the level's daily and total statistics and to the gift progress.
    void updateLevelData(const SceneCounter& counter, const GamePartyContext& context);
    // Passes at most one gift level when enough missiles are counted; true when it did.
    bool evaluateNewLevel();
    // Sends every achievement whose rule holds, at every call; errors are swallowed.
    void manageAchivementUnlock();
    // A new record: the survival levels summed, the best score summed, the longest best time,
    // gift coins counted as collected.
    LevelData getSuvivalGlobalLevelData() const;

    // The profile of a new player; new objects at each call.
    static PlayerSavData_1_3_0_0 createEmptyPlayerSavData();
    // The profile stored at `path` (the save file), migrated from any known format and completed
    // where references are missing; a new profile on any failure. Never throws, saves nothing.
    static PlayerSavData_1_3_0_0 loadPlayerData(const std::string& path);

  private:
    // The entry of the level's full name, made when missing.
    LevelData& LevelOf(const GamePartyContext& context);
};

}  // namespace Vx
