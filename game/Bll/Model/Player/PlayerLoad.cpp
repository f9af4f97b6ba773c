// The new profile, the loader with its migrations from every earlier format, and the completion
// of a loaded profile whose references are missing.
#include <cmath>
#include <exception>
#include <stdexcept>
#include <string_view>

#include "framework/Debug/LuLogger.h"
#include "framework/Extension/FileStorage/LuConvert.h"
#include "framework/Extension/FileStorage/LuFile.h"
#include "framework/Extension/FileStorage/StorageDataManager.h"
#include "framework/LuTools/LuDevice.h"
#include "game/Bll/Model/Inventory/InventoryItemState.h"
#include "game/Bll/Model/Inventory/ShopItemType.h"
#include "game/Bll/Model/Player/Player.h"
#include "game/Bll/Model/Player/PlayerSavData.h"
#include "game/Bll/Model/Player/PlayerSavData_1_2_0_0.h"
#include "platform/runtime/Clock.h"

namespace Vx {
namespace {

using Ludora::LuDate;
using Ludora::StorageDataManager;

constexpr std::string_view kLevels[] = {"Survival_Fulmix", "Survival_Twister", "Survival_Space"};
constexpr std::string_view kMigratedLevel = "Survival_Twister";  // where old games and bests go
constexpr std::int32_t kMirage = 23;
constexpr std::int32_t kFulmix = 51;
constexpr std::int32_t kTwister = 52;
constexpr std::string_view kFormat_1_0 = "1.0.0.0";

InventoryItem Item(std::int32_t id, std::string_view state, std::string_view type) {
    return InventoryItem{id, std::string(state), std::string(type)};
}

std::vector<InventoryItem> DefaultInventory() {
    return {Item(kMirage, InventoryItemState::Equiped, ShopItemType::Plane),
            Item(kFulmix, InventoryItemState::Buyed, ShopItemType::Level),
            Item(1, InventoryItemState::Equiped, ShopItemType::BonusDefense)};
}

GameSettings NewSettings() {
    GameSettings g;
    g.VolumeSfx = 0.8;
    g.VolumeAmb = 0.4;
    return g;
}

FbUser NewFbUser() {
    FbUser u;
    u.fb_name = "unknown_notConnected";
    return u;
}

void EquipMirageUnlessAPlaneIs(std::vector<InventoryItem>& items) {
    for (const InventoryItem& item : items) {
        if (item.shopItemType == ShopItemType::Plane &&
            item.inventoryItemState == InventoryItemState::Equiped)
            return;
    }
    if (!HlpInvotory::GetOne(items, kMirage))
        items.push_back(Item(kMirage, InventoryItemState::Buyed, ShopItemType::Plane));
    HlpInvotory::EquipOneOfAll(items, ShopItemType::Plane, kMirage);
}

void AppendLevelUnlessOwned(std::vector<InventoryItem>& items, std::int32_t id) {
    if (!HlpInvotory::GetOne(items, id))
        items.push_back(Item(id, InventoryItemState::Buyed, ShopItemType::Level));
}

// Formats "1.0.0.0" and "1.1.0.0": the old games and the old best go to Twister, whose level
// the player then owns with Fulmix. Format "1.0.0.0" kept no time of its best game.
void MigrateFromOldFormat(PlayerSavData_1_3_0_0& p, const PlayerSavData& old, std::string_view format) {
    using Ludora::LuConvert;
    const bool hasBestTime = format != kFormat_1_0;
    p.Migration_isMigratedBackup = true;
    p.Migration_lastMigratedBackupVersion = std::string(format);
    p.current_NbCoins = old.coins;
    p.level = std::ceil(old.level / 2);
    // A file without an inventory keeps the default one rather than losing its coins and games.
    if (old.vecInventoryItemn) p.vecInventoryItemn = old.vecInventoryItemn;
    p.gameSettings = old.gameSettings;
    p.nbMissilesObtainToLevelUp = old.Missile_CurrentLevel_Count;
    LevelData& twister = p.dicLevelData[std::string(kMigratedLevel)];
    twister.Total_NbMissileTot = LuConvert::NumberToInt(old.Missile_TotalCount);
    twister.Total_NbMissileAvoided = LuConvert::NumberToInt(old.Missile_TotalCount);
    twister.Total_NbGamePlayed = LuConvert::NumberToInt(old.nbPartyPlayed);
    twister.Total_TimePlayed = hasBestTime ? old.Fulmix_bestScoreTime : 0;
    twister.BestPartyPlayed_Score = LuConvert::NumberToInt(old.Fulmix_bestScore);
    twister.BestPartyPlayed_TimePlayed = hasBestTime ? old.Fulmix_bestScoreTime : 0;
    std::vector<InventoryItem>& items = p.vecInventoryItemn.value();
    AppendLevelUnlessOwned(items, kFulmix);
    AppendLevelUnlessOwned(items, kTwister);
}

// Format "1.2.0.0": taken over as stored, but for the language, which is dropped.
void MigrateFrom_1_2(PlayerSavData_1_3_0_0& p, const PlayerSavData_1_2_0_0& old) {
    PlayerSavDataCommon& common = p;
    common = old;
    p.version = PlayerSavData_1_3_0_0::kVersion;
    p.langage = "";
    p.Migration_isMigratedBackup = true;
    p.Migration_lastMigratedBackupVersion = std::string(PlayerSavData_1_2_0_0::kVersion);
}

// Fills every reference that is missing with the value of a new profile, and has a profile
// without an equipped plane fly the Mirage: the screens rely on both. A default-made record
// thus becomes a new profile.
void Complete(PlayerSavData_1_3_0_0& p) {
    if (!p.session) p.session.emplace();
    Session& session = *p.session;
    // The first daily gift is due at once: its last one was 1 ms after the epoch.
    if (!session.lastDailyGiftDate) session.lastDailyGiftDate = LuDate{1};
    if (!session.lastAppLaunchedDate)
        session.lastAppLaunchedDate = LuDate{runtime::Clock::epochMilliseconds()};
    if (!p.vecInventoryItemn) p.vecInventoryItemn = DefaultInventory();
    if (!p.vecActionRealised) p.vecActionRealised.emplace();
    if (!p.vecCheatCodesUsed) p.vecCheatCodesUsed.emplace();
    if (!p.gameSettings) p.gameSettings = NewSettings();
    if (!p.langage) p.langage = "none";
    if (!p.lastPlayedFullNameLevel) p.lastPlayedFullNameLevel = std::string(kLevels[0]);
    if (!p.fbUser) p.fbUser = NewFbUser();
    for (std::string_view level : kLevels) p.dicLevelData.try_emplace(std::string(level));
    EquipMirageUnlessAPlaneIs(*p.vecInventoryItemn);
}

// The file the stored object came from: the backup is read only when the main file is damaged.
std::string SourceOf(const std::string& path) {
    try {
        Ludora::LuFile::Deserialize(path, StorageDataManager::aliases());
        return path;
    } catch (const std::exception&) {
        return StorageDataManager::BackupPath(path);
    }
}

// The profile the stored object gives; false for a format this release does not know.
bool ProfileFrom(const Ludora::LuStoredObject& stored, PlayerSavData_1_3_0_0& p) {
    if (!stored.value().AsObject()) throw std::runtime_error("the stored value is not an object");
    const std::string version = stored.TextMember("version").value_or("");
    if (version == kFormat_1_0) {
        MigrateFromOldFormat(p, stored.MembersAs<PlayerSavData>(), version);
    } else if (version == PlayerSavData::kVersion) {
        MigrateFromOldFormat(p, stored.As<PlayerSavData>(), version);
    } else if (version == PlayerSavData_1_2_0_0::kVersion) {
        MigrateFrom_1_2(p, stored.As<PlayerSavData_1_2_0_0>());
    } else if (version == PlayerSavData_1_3_0_0::kVersion) {
        p = stored.As<PlayerSavData_1_3_0_0>();
    } else {
        return false;
    }
    return true;
}

}  // namespace

PlayerSavData_1_3_0_0 Player::createEmptyPlayerSavData() {
    PlayerSavData_1_3_0_0 p;
    p.versionApp = Ludora::LuApp::getAppVersion();
    Complete(p);
    return p;
}

PlayerSavData_1_3_0_0 Player::loadPlayerData(const std::string& path) {
    PlayerSavData_1_3_0_0 result = createEmptyPlayerSavData();
    try {
        std::optional<Ludora::LuStoredObject> stored = StorageDataManager::Load(path);
        if (!stored) throw std::runtime_error("no stored object could be read");
        if (!ProfileFrom(*stored, result)) {
            // A newer release's file: keep it before the next save replaces it.
            StorageDataManager::KeepAside(SourceOf(path), stored->TextMember("version").value_or(""));
            return result;
        }
        Complete(result);
    } catch (const std::exception& e) {
        Ludora::LuLogger::LogError(e.what(), nullptr, "Player_LoadData");
        result = createEmptyPlayerSavData();
    }
    return result;
}

}  // namespace Vx
