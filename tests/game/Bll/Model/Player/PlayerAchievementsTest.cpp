/*
 * Checks which achievements a profile earns, by reading the unlock lines that the fake game
 * service records. A test changes the level records or the inventory, then has
 * manageAchivementUnlock go through the profile and looks for ids among the lines sent. The
 * shopping achievement also depends on the shop rows, which are read from the data set and lent to
 * the player by pointer. Nothing is remembered between calls, so a test can alter the profile and
 * ask again.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "GameServiceFixture.h"
#include "framework/Extension/FileStorage/LuMapper.h"

namespace {

using fakes::Calls;
using Vx::InventoryItem;
using Vx::LevelData;

// The XML is parsed at the first call and the map then lives until the program ends. The player
// holds a bare pointer to it, so it must outlive the fixture.
const Vx::HlpInvotory::ShopMap& Shop() {
    static const Vx::HlpInvotory::ShopMap shop = [] {
        pugi::xml_document doc;
        doc.load_file((std::string(VX_DATA_SETS_DIR) + "/DsConfigShop.xml").c_str());
        return Ludora::LuMapper::XmlToDictionnary<Vx::ShopItem>(doc, "idShopItem");
    }();
    return shop;
}

class Achievements : public fakes::PlayerTest {
  protected:
    void SetUp() override {
        fakes::PlayerTest::SetUp();
        player.shopCatalogue = &Shop();
    }
    // Runs a full unlock pass and takes all its lines out of the fake, so a second call does not
    // see the first one's unlocks.
    bool Sends(const std::string& id) {
        player.manageAchivementUnlock();
        Calls sent = Sent();
        return std::find(sent.begin(), sent.end(), "unlock " + id) != sent.end();
    }
    // The reference points into the current profile's map; take it again after playerSavData is
    // replaced.
    LevelData& Level(const char* name) { return player.playerSavData.dicLevelData[name]; }
};

// Each tier is sent from its threshold on; the score tiers read the sum of the level bests and
// the time tiers the longest best game of any level.
TEST_F(Achievements, EachTierIsEarnedAtItsThreshold) {
    struct Tier {
        std::string id;
        int LevelData::*field;
        int threshold;
    };
    struct Family {
        const char* name;
        int LevelData::*field;
        int thresholds[4];  // amateur, chief, master, king
    };
    const Family families[] = {
        {"KillerInstinct", &LevelData::Total_NbMissileKilled, {50, 100, 1000, 10000}},
        {"Survivor", &LevelData::BestPartyPlayed_TimePlayed, {60000, 180000, 300000, 600000}},
        {"BomberMan", &LevelData::Total_NbMineKilled, {5, 50, 100, 500}},
        {"Gamer", &LevelData::BestPartyPlayed_Score, {150, 500, 1000, 5000}},
    };
    // This one reads the same sum of level bests as the Gamer tiers, but has no tiers of its own.
    std::vector<Tier> tiers = {{"achievementVolantrixGod", &LevelData::BestPartyPlayed_Score, 10000}};
    for (const Family& f : families) {
        const char* names[] = {"amateur", "chief", "master", "king"};
        for (int i = 0; i < 4; ++i)
            tiers.push_back({std::string("achievement") + f.name + names[i], f.field, f.thresholds[i]});
    }
    for (const Tier& t : tiers) {
        SCOPED_TRACE(t.id);
        // One below the threshold must not send and the threshold itself must, which pins the
        // comparison to "at least".
        for (int value : {t.threshold - 1, t.threshold}) {
            // A new profile per value keeps the fields set for the previous tier from earning this
            // one.
            player.playerSavData = Vx::Player::createEmptyPlayerSavData();
            // Over two levels: the counters and the score as two halves, the time as the longer.
            const bool summed = t.field != &LevelData::BestPartyPlayed_TimePlayed;
            // For a threshold of 50 the values 49 and 50 are split into 24 + 25 and 25 + 25, so
            // neither level reaches it alone.
            Level("Survival_Fulmix").*t.field = summed ? value / 2 : value;
            // The time here is a third of the longer one: with 59999 and 19999, adding the two
            // would pass 60000 and earn the tier too early.
            Level("Survival_Space").*t.field = summed ? value - value / 2 : value / 3;
            EXPECT_EQ(Sends(t.id), value == t.threshold) << value;
        }
    }
}

TEST_F(Achievements, OwningTwisterOrSpaceInAnyStateEarnsItsAchievement) {
    EXPECT_FALSE(Sends("achievementTornadoHunter"));
    player.playerSavData.vecInventoryItemn->push_back({52, "Equiped", "Level"});
    EXPECT_TRUE(Sends("achievementTornadoHunter"));
    // Id 52 alone must not earn the achievement that belongs to id 53.
    EXPECT_FALSE(Sends("achievementSpaceTraveler"));
    player.playerSavData.vecInventoryItemn->push_back({53, "Buyed", "Level"});
    EXPECT_TRUE(Sends("achievementSpaceTraveler"));
}

TEST_F(Achievements, ShoppingNeedsMoreThanTheStartingEquipment) {
    struct Case {
        const char* name;
        std::vector<InventoryItem> added;
        bool earned;
    };
    // The new profile already has one plane and one defence item equipped. An attack or power-up
    // therefore counts from the first equipped one, a plane or defence item from the second, and
    // items that are only bought do not count. The last case shows that an equipped item needs a
    // shop row.
    const Case cases[] = {
        {"the new profile: one plane, the shield", {}, false},
        {"one attack item equipped", {{2, "Equiped", "Attack"}}, true},
        {"one attack item bought only", {{2, "Buyed", "Attack"}}, false},
        {"one power-up equipped", {{61, "Equiped", "PowerUp"}}, true},
        {"a second defence item equipped", {{3, "Equiped", "Defense"}}, true},
        {"a second plane equipped", {{24, "Equiped", "Plane"}}, true},
        {"a second plane bought only", {{24, "Buyed", "Plane"}}, false},
        {"an equipped attack item without a shop row", {{99, "Equiped", "Attack"}}, false},
    };
    for (const Case& c : cases) {
        player.playerSavData = Vx::Player::createEmptyPlayerSavData();
        for (const InventoryItem& item : c.added) player.playerSavData.vecInventoryItemn->push_back(item);
        EXPECT_EQ(Sends("achievementShopping"), c.earned) << c.name;
    }
    player.shopCatalogue = nullptr;  // before the hub has its data sets
    // A null catalogue is a state the unlock pass has to accept: it still runs, without sending
    // this achievement.
    EXPECT_FALSE(Sends("achievementShopping"));
}

TEST_F(Achievements, EveryEarnedAchievementIsSentAgainInOrderAtEveryCall) {
    // Id 53 is inserted before 52, yet the achievement for 52 is expected first: the order sent
    // does not follow the inventory.
    player.playerSavData.vecInventoryItemn->insert(
        player.playerSavData.vecInventoryItemn->end(),
        {{53, "Buyed", "Level"}, {52, "Buyed", "Level"}, {6, "Equiped", "Attack"}});
    LevelData& f = Level("Survival_Fulmix");
    f.Total_NbMissileKilled = 10000;
    f.BestPartyPlayed_TimePlayed = 600000;
    f.Total_NbMineKilled = 500;
    // A score of 10000 on one level passes the four Gamer thresholds and the separate one at
    // 10000.
    f.BestPartyPlayed_Score = 10000;
    Calls all = {"unlock achievementTornadoHunter", "unlock achievementSpaceTraveler",
                 "unlock achievementShopping"};
    for (const char* family : {"KillerInstinct", "Survivor", "BomberMan", "Gamer"}) {
        for (const char* tier : {"amateur", "chief", "master", "king"})
            all.push_back(std::string("unlock achievement") + family + tier);
    }
    all.push_back("unlock achievementVolantrixGod");
    // The second pass must send the same twenty lines: the player does not note what it has
    // already unlocked.
    for (int call = 0; call < 2; ++call) {
        player.manageAchivementUnlock();
        EXPECT_EQ(Sent(), all);
    }
    games->signedInFlag = false;  // the facade drops unlocks while signed out
    player.manageAchivementUnlock();
    EXPECT_TRUE(Sent().empty());
}

}  // namespace
