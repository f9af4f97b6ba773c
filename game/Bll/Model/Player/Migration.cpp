/*
 * Sends a migrated best score to two leaderboards, guarded by flags in the profile so that it
 * happens once.
 */
#include "game/Bll/Model/Player/Migration.h"

#include <cstdint>
#include <exception>
#include <stdexcept>
#include <string>

#include "framework/Debug/LuTrace.h"
#include "game/Bll/Model/Player/Player.h"
#include "game/Bll/Model/Player/PlayerSavData.h"
#include "game/Dal/GameBackend/GameBackendService.h"
#include "game/Global/GlobalProperties.h"

namespace Vx {

void Migration::MigrationServerBackendSync() {
    try {
        if (!GlobalProperties::player) throw std::runtime_error("MigrationServerBackendSync: no player");
        PlayerSavData_1_3_0_0& p = GlobalProperties::player->playerSavData;
        const bool carriesABest = p.Migration_lastMigratedBackupVersion == "1.0.0.0" ||
                                  p.Migration_lastMigratedBackupVersion == PlayerSavData::kVersion;
        // The sign-in test stands last, so it is asked only when there is something to post;
        // signed out, the flag stays unset and a later call can try again.
        if (!p.Migration_isMigratedBackup || p.Migration_SyncServerDataIsDone || !carriesABest ||
            !GameBackendService::IsLoged())
            return;
        // Using find avoids adding an empty level entry to the profile; a missing one posts 0.
        const auto found = p.dicLevelData.find("Survival_Twister");
        const std::int32_t best = found == p.dicLevelData.end() ? 0 : found->second.BestPartyPlayed_Score;
        GameBackendService::PostScore("Survival_Twister", best);
        GameBackendService::PostScore("Survival_Global", best);
        // Set after both posts, so an exception from either leaves the work open for another call.
        p.Migration_SyncServerDataIsDone = true;
    } catch (const std::exception& e) {
        Ludora::LuTrace::Trace(e.what());
    }
}

}  // namespace Vx
