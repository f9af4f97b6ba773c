// The members shared by the profile records of formats "1.2.0.0" and "1.3.0.0".
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/Bll/Model/Game/Mode/Survival/LevelData.h"
#include "game/Bll/Model/Inventory/InventoryItem.h"
#include "game/Bll/Model/Session/Session.h"
#include "game/Dal/Social/Model/FbUser.h"
#include "game/Gll/GameConfig/GameSettings.h"

namespace Vx {

struct PlayerSavDataCommon {
    bool Migration_isMigratedBackup = false;
    std::string Migration_lastMigratedBackupVersion;
    bool Migration_SyncServerDataIsDone = false;
    std::string version;  // the format; each record sets its own
    std::string versionApp;
    double current_NbCoins = 0;
    std::optional<Session> session;
    std::optional<std::vector<InventoryItem>> vecInventoryItemn;  // in the order acquired
    std::optional<GameSettings> gameSettings;
    std::optional<std::string> langage;  // "none" or "" mean not chosen
    double level = 1;                    // gift level
    double nbMissilesObtainToLevelUp = 0;
    std::optional<std::string> lastPlayedFullNameLevel;
    std::optional<FbUser> fbUser;
    std::map<std::string, LevelData> dicLevelData;  // by full level name, "Survival_Fulmix" ...
};

}  // namespace Vx
