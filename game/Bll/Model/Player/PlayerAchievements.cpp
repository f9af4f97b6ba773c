// The achievement rules: the two levels bought, the shopping rule, then four families of four
// tiers over the career record, and the last tier of the score family.
#include <exception>
#include <string_view>

#include "game/Bll/Model/Inventory/ShopItemType.h"
#include "game/Bll/Model/Player/Player.h"
#include "game/Dal/GameBackend/GameBackendService.h"

namespace Vx {
namespace {

// Naming the counter by a pointer to member lets one loop test different fields, so a metric must
// be a std::int32_t member of LevelData.
struct Tier {
    std::string_view id;
    std::int32_t LevelData::*metric;  // of the career record
    std::int32_t threshold;           // reached at this value
};

// Each row is tested on its own, so a higher tier also sends the lower ones: 1000 missiles killed
// sends the rows at 50, 100 and 1000. The score rows read the sum of the level bests, so bests of
// 200, 200 and 100 reach 500 together.
constexpr Tier kTiers[] = {
    {"achievementKillerInstinctamateur", &LevelData::Total_NbMissileKilled, 50},
    {"achievementKillerInstinctchief", &LevelData::Total_NbMissileKilled, 100},
    {"achievementKillerInstinctmaster", &LevelData::Total_NbMissileKilled, 1000},
    {"achievementKillerInstinctking", &LevelData::Total_NbMissileKilled, 10000},
    {"achievementSurvivoramateur", &LevelData::BestPartyPlayed_TimePlayed, 60000},
    {"achievementSurvivorchief", &LevelData::BestPartyPlayed_TimePlayed, 180000},
    {"achievementSurvivormaster", &LevelData::BestPartyPlayed_TimePlayed, 300000},
    {"achievementSurvivorking", &LevelData::BestPartyPlayed_TimePlayed, 600000},
    {"achievementBomberManamateur", &LevelData::Total_NbMineKilled, 5},
    {"achievementBomberManchief", &LevelData::Total_NbMineKilled, 50},
    {"achievementBomberManmaster", &LevelData::Total_NbMineKilled, 100},
    {"achievementBomberManking", &LevelData::Total_NbMineKilled, 500},
    {"achievementGameramateur", &LevelData::BestPartyPlayed_Score, 150},
    {"achievementGamerchief", &LevelData::BestPartyPlayed_Score, 500},
    {"achievementGamermaster", &LevelData::BestPartyPlayed_Score, 1000},
    {"achievementGamerking", &LevelData::BestPartyPlayed_Score, 5000},
    {"achievementVolantrixGod", &LevelData::BestPartyPlayed_Score, 10000},
};

// Inventory ids of levels; 52 must stay equal to the id the profile migration adds for an old
// player.
constexpr std::int32_t kTwister = 52;
constexpr std::int32_t kSpace = 53;

}  // namespace

// Keeps no note of what was sent, so repeated calls repeat the unlocks. An exception ends the pass
// there, and the rules after it wait for the next call.
void Player::manageAchivementUnlock() {
    try {
        // Static empty containers let the references below bind without a copy when the inventory
        // or the catalogue is absent.
        static const std::vector<InventoryItem> kNone;
        static const HlpInvotory::ShopMap kNoShop;
        const std::vector<InventoryItem>& items =
            playerSavData.vecInventoryItemn ? *playerSavData.vecInventoryItemn : kNone;
        const HlpInvotory::ShopMap& shop = shopCatalogue ? *shopCatalogue : kNoShop;
        auto equipped = [&](std::string_view type) {
            return HlpInvotory::GetBonusTypeEquipedList(items, type, shop).size();
        };

        if (HlpInvotory::GetOne(items, kTwister))
            GameBackendService::UnlockAchivement("achievementTornadoHunter");
        if (HlpInvotory::GetOne(items, kSpace))
            GameBackendService::UnlockAchivement("achievementSpaceTraveler");
        // A new profile already has one plane and one defence bonus equipped, so those types need
        // a second; it has no attack bonus or power-up, so one is enough.
        if (equipped(ShopItemType::Plane) > 1 || equipped(ShopItemType::BonusDefense) > 1 ||
            equipped(ShopItemType::BonusAttack) >= 1 || equipped(ShopItemType::PowerUp) >= 1)
            GameBackendService::UnlockAchivement("achievementShopping");
        const LevelData g = getSuvivalGlobalLevelData();
        for (const Tier& t : kTiers) {
            if (g.*t.metric >= t.threshold) GameBackendService::UnlockAchivement(t.id);
        }
    } catch (const std::exception&) {
        // Achievements are sent again at the next call; nothing to report.
    }
}

}  // namespace Vx
