// The profile record of format "1.1.0.0": read from older files to be migrated, never written.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/Bll/Model/Inventory/InventoryItem.h"
#include "game/Bll/Model/Session/Session.h"
#include "game/Dal/Social/Model/FbUser.h"
#include "game/Gll/GameConfig/GameSettings.h"

namespace Vx {

struct PlayerSavData {
    static constexpr std::string_view kQualifiedName = "Vx.Bll.Model.Player::PlayerSavData";
    static constexpr std::string_view kVersion = "1.1.0.0";

    std::string version{kVersion};
    double nbPartyPlayed = 0;
    double coins = 0;
    // Migration halves this and rounds up: 1 stays 1, and 5 becomes 3.
    double level = 1;
    std::optional<Session> session;
    std::optional<std::vector<InventoryItem>> vecInventoryItemn;
    bool hasAlreadyTakenAttackWeapon = false;
    std::optional<std::vector<std::string>> vecActionRealised;
    std::optional<GameSettings> gameSettings;
    // Carried over as the progress towards the next gift level, whereas the total below seeds the
    // missile statistics of one survival level.
    double Missile_CurrentLevel_Count = 0;
    double Missile_TotalCount = 0;
    double Fulmix_bestScore = 0;
    std::int32_t Fulmix_bestScoreTime = 0;
    bool Fulmix_bestScore_IsSynchroFbSrv = false;
    // The Snake and Death results are read but not carried into the migrated profile; of the
    // bests, just the Fulmix one is.
    double Snake_bestScore = 0;
    std::int32_t Snake_bestScoreTime = 0;
    bool Snake_bestScore_IsSynchroFbSrv = false;
    double Death_bestScore = 0;
    std::int32_t Death_bestScoreTime = 0;
    bool Death_bestScore_IsSynchroFbSrv = false;
    std::optional<FbUser> fbUser;

    // True when the marker is among vecActionRealised.
    bool ActionIsRealised(std::string_view marker) const;

    static std::span<const Ludora::Field<PlayerSavData>> Fields();
};

}  // namespace Vx
