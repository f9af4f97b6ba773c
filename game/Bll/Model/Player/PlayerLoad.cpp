// The new profile, the loader with its migrations from every earlier format, the completion of a
// loaded profile whose references are missing, and the judgement of which stored file to trust.
#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <exception>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "framework/Debug/LuLogger.h"
#include "framework/Extension/FileStorage/LuConvert.h"
#include "framework/Extension/FileStorage/StorageDataManager.h"
#include "framework/LuTools/LuDevice.h"
#include "game/Bll/Model/Inventory/InventoryItemState.h"
#include "game/Bll/Model/Inventory/ShopItemType.h"
#include "game/Bll/Model/Player/Player.h"
#include "game/Bll/Model/Player/PlayerLoad.h"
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

// The profile the stored object gives, for a version this release knows; false for any other.
// Throws when the object is not what that version's release wrote.
bool ProfileFrom(const Ludora::LuStoredObject& stored, const std::string& version, PlayerSavData_1_3_0_0& p) {
    if (version == kFormat_1_0) {
        // The records of the later formats came with their own versions.
        if (stored.Is<PlayerSavData_1_2_0_0>() || stored.Is<PlayerSavData_1_3_0_0>())
            throw std::runtime_error("format 1.0.0.0 under the alias " + std::string(stored.alias()));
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

// Four numbers joined by dots, as every release's version; a text of any other shape is damage.
std::optional<std::array<int, 4>> VersionNumbers(std::string_view text) {
    std::array<int, 4> parts{};
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const std::size_t digits = std::min(text.find_first_not_of("0123456789"), text.size());
        if (digits == 0 || digits > 4) return std::nullopt;
        std::from_chars(text.data(), text.data() + digits, parts[i]);
        text.remove_prefix(digits);
        if (i + 1 < parts.size()) {
            if (text.empty() || text.front() != '.') return std::nullopt;
            text.remove_prefix(1);
        }
    }
    if (!text.empty()) return std::nullopt;
    return parts;
}

// A newer release's profile: an object of a class this release does not know (so read untyped),
// whose version is well formed and above the current one. The known classes carry known versions.
bool FromANewerRelease(const Ludora::LuStoredObject& stored, const std::string& version) {
    std::optional<std::array<int, 4>> numbers = VersionNumbers(version);
    return numbers && stored.alias().empty() && *numbers > *VersionNumbers(PlayerSavData_1_3_0_0::kVersion);
}

Ludora::LuVerdict Judge(const Ludora::LuStoredObject& stored, PlayerSavData_1_3_0_0& p) {
    using Ludora::LuVerdict;
    if (!stored.value().AsObject()) return LuVerdict::Damaged("the stored value is not an object");
    const std::optional<std::string> version = stored.TextMember("version");
    if (!version) return LuVerdict::Damaged("the stored object has no version");
    if (ProfileFrom(stored, *version, p)) {
        Complete(p);
        return {};
    }
    if (FromANewerRelease(stored, *version)) return LuVerdict::Newer(*version);
    return LuVerdict::Damaged("a version that no release writes");
}

// One line for the refused files: what each was, where it was kept.
std::string Describe(const std::vector<Ludora::LuRefusal>& refused) {
    std::string text;
    for (const Ludora::LuRefusal& r : refused) {
        if (!text.empty()) text += "; ";
        text +=
            r.path + " (" + r.verdict.detail + ")" + (r.kept.empty() ? ", not kept" : ", kept as " + r.kept);
    }
    return text;
}

bool AnyNewer(const std::vector<Ludora::LuRefusal>& refused) {
    return std::any_of(refused.begin(), refused.end(), [](const Ludora::LuRefusal& r) {
        return r.verdict.kind == Ludora::LuVerdict::Kind::Newer;
    });
}

}  // namespace

PlayerSavData_1_3_0_0 Player::createEmptyPlayerSavData() {
    PlayerSavData_1_3_0_0 p;
    p.versionApp = Ludora::LuApp::getAppVersion();
    Complete(p);
    return p;
}

Ludora::LuVerdict JudgeStoredProfile(const Ludora::LuStoredObject& stored, PlayerSavData_1_3_0_0* taken) {
    PlayerSavData_1_3_0_0 p = Player::createEmptyPlayerSavData();
    const Ludora::LuVerdict verdict = Judge(stored, p);
    if (taken) *taken = std::move(p);
    return verdict;
}

PlayerSavData_1_3_0_0 Player::loadPlayerData(const std::string& path) {
    try {
        PlayerSavData_1_3_0_0 candidate;
        const Ludora::LuLoaded loaded =
            StorageDataManager::Load(path, [&candidate](const Ludora::LuStoredObject& s) {
                return JudgeStoredProfile(s, &candidate);
            });
        if (loaded.object) {
            // A newer release's file stays as quiet as it always was; damage is said.
            if (!loaded.refused.empty() && !AnyNewer(loaded.refused))
                Ludora::LuLogger::LogWarning(
                    "the profile comes from " + loaded.from + ": " + Describe(loaded.refused), nullptr,
                    "Player_LoadData");
            else if (loaded.from != path)
                Ludora::LuLogger::LogWarning(
                    "the profile comes from " + loaded.from + ": " + path + " is missing", nullptr,
                    "Player_LoadData");
            return candidate;
        }
        // The profile of a newer release lives on in its kept copy: a new one starts silently.
        if (AnyNewer(loaded.refused)) return createEmptyPlayerSavData();
        if (loaded.refused.empty()) throw std::runtime_error("no stored object could be read");
        throw std::runtime_error("no stored profile could be loaded: " + Describe(loaded.refused));
    } catch (const std::exception& e) {
        Ludora::LuLogger::LogError(e.what(), nullptr, "Player_LoadData");
    }
    return createEmptyPlayerSavData();
}

}  // namespace Vx
