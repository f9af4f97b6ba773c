/*
 * Tells StorageDataManager which classes a save file can hold, then ties a check to the current
 * profile format. It has to run before a save file is read or written.
 */
#include "game/Bll/Model/Player/SaveClassAliases.h"

#include <string>

#include "framework/Extension/FileStorage/StorageDataManager.h"
#include "game/Bll/Model/Player/PlayerLoad.h"
#include "game/Bll/Model/Player/PlayerSavData.h"
#include "game/Bll/Model/Player/PlayerSavData_1_2_0_0.h"
#include "game/Bll/Model/Player/PlayerSavData_1_3_0_0.h"

namespace Vx {

void RegisterSaveClassAliases() {
    using Ludora::StorageDataManager;
    // The calls run in this fixed order; keep it when editing.
    StorageDataManager::RegisterClassAlias<PlayerSavData>();
    StorageDataManager::RegisterClassAlias<PlayerSavData_1_2_0_0>();
    StorageDataManager::RegisterClassAlias<PlayerSavData_1_3_0_0>();
    StorageDataManager::RegisterClassAlias<InventoryItem>();
    StorageDataManager::RegisterClassAlias<Session>();
    StorageDataManager::RegisterClassAlias<std::string>();
    StorageDataManager::RegisterClassAlias<GameSettings>();
    StorageDataManager::RegisterClassAlias<FbUser>();
    StorageDataManager::RegisterClassAlias<LevelData>();
    StorageDataManager::RegisterCheck<PlayerSavData_1_3_0_0>(
        [](const Ludora::LuStoredObject& stored) { return JudgeStoredProfile(stored); });
}

}  // namespace Vx
