#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "framework/Debug/LuTrace.h"
#include "framework/Extension/FileStorage/StorageDataManager.h"
#include "game/Bll/Model/Player/Player.h"
#include "game/Bll/Model/Player/PlayerSavData.h"
#include "game/Bll/Model/Player/PlayerSavData_1_2_0_0.h"
#include "game/Bll/Model/Player/SaveClassAliases.h"
#include "platform/amf/Encoder.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/NativeStage.h"

namespace {

namespace fs = std::filesystem;
using Ludora::LuDate;
using Ludora::StorageDataManager;
using Vx::InventoryItem;
using Vx::LevelData;
using Vx::Player;
using Vx::PlayerSavData_1_3_0_0;

constexpr double kNow = 1.7e12;

// A file that is missing gives an empty vector, so a comparison with real content fails without an
// exception.
std::vector<std::uint8_t> Bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Turns a profile into bytes so that two of them can be compared in full, without listing their
// fields.
std::vector<std::uint8_t> Encode(const PlayerSavData_1_3_0_0& p) {
    amf::Document doc;
    Ludora::LuAmfOut out(doc, StorageDataManager::aliases());
    return amf::Encode(Ludora::LuAmfMapping::ToAmf(p, out), StorageDataManager::aliases());
}

// Keeps the order, so the tests also fix where added entries go. The item type is left out and is
// checked separately where it matters. A null list throws in value() and fails the test.
std::vector<std::pair<std::int32_t, std::string>> Inventory(const PlayerSavData_1_3_0_0& p) {
    std::vector<std::pair<std::int32_t, std::string>> items;
    for (const InventoryItem& i : p.vecInventoryItemn.value())
        items.emplace_back(i.idShopItem, i.inventoryItemState);
    return items;
}

// Formats 1.0 and 1.1 have one set of results for the whole game, and the migration puts it on
// this level.
const LevelData& Twister(const PlayerSavData_1_3_0_0& p) {
    return p.dicLevelData.at("Survival_Twister");
}

class PlayerLoadTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Vx::RegisterSaveClassAliases();
        runtime::Clock::setEpochSource([] { return kNow; });
        Ludora::LuTrace::SetTraceSink([this](std::string_view l) {
            // Takes any line that names the loader, not just errors, so an empty list means that
            // the load said nothing.
            if (l.find("Player_LoadData") != std::string_view::npos) loadErrors.emplace_back(l);
        });
        // A folder of this process's own: other test runs on the machine may run meanwhile.
        const char* base = std::getenv("VX_DATA_DIR");
        dir_ = fs::path(base ? base : fs::temp_directory_path().string()) /
               ("playerload-" + std::to_string(::getpid()));
        // Clears what an aborted run with the same process id may have left, since an old backup
        // there would change what a load returns.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        path_ = (dir_ / "vx.sav").string();
    }
    void TearDown() override {
        runtime::Clock::setEpochSource(nullptr);
        Ludora::LuTrace::SetTraceSink(nullptr);
        fs::remove_all(dir_);
    }

    // An object of that class (untyped for "") with these members, as an older release wrote it.
    void WriteObject(const char* alias, std::vector<amf::Member> members) {
        amf::Document d;
        amf::ObjectNode* o = d.MakeObject(alias, {}, true);
        // The members are dynamic even under a class name, which lets a test leave out or
        // contradict what the class would normally write.
        o->dynamicMembers = std::move(members);
        StorageDataManager::SaveValue(amf::Value::Object(o), path_);
    }
    PlayerSavData_1_3_0_0 Load() { return Player::loadPlayerData(path_); }

    fs::path dir_;
    std::string path_;
    std::vector<std::string> loadErrors;
};

// What every profile that starts afresh holds, apart from what a migration carries over.
void ExpectFreshSessionAndDefaults(const PlayerSavData_1_3_0_0& p) {
    // Holds for migrated profiles too: the version is the current one, whatever version the file
    // had.
    EXPECT_EQ(p.version, "1.3.0.0");
    EXPECT_EQ(p.session->nbDayPlayedGame, 0);
    EXPECT_EQ(p.session->Total_nbCoinGifted, 0);
    // This date is set, to the first millisecond of the epoch, while the free gift's date below is
    // absent; the two starting states are not the same.
    EXPECT_EQ(p.session->lastDailyGiftDate, LuDate{1});
    EXPECT_EQ(p.session->lastAppLaunchedDate, LuDate{kNow});
    EXPECT_FALSE(p.session->lastDailyFreeGiftDate.has_value());
    EXPECT_TRUE(p.vecActionRealised.value().empty());
    EXPECT_TRUE(p.vecCheatCodesUsed.value().empty());
    EXPECT_EQ(p.langage, "none");
    EXPECT_EQ(p.lastPlayedFullNameLevel, "Survival_Fulmix");
    EXPECT_EQ(p.fbUser->fb_name, "unknown_notConnected");
    EXPECT_EQ(p.dicLevelData.size(), 3u);
    // The flag starts as false even after a migration from 1.0 or 1.1, which leaves the
    // carried-over best still to be posted.
    EXPECT_FALSE(p.Migration_SyncServerDataIsDone);
}

TEST_F(PlayerLoadTest, ANewProfileHoldsTheStartingValues) {
    // The application version is taken from this descriptor when the profile is created, so it
    // must be set before and is emptied afterwards for the other tests.
    runtime::NativeApplication::instance().setDescriptor(
        "<application><versionNumber>2.0.1</versionNumber></application>");
    PlayerSavData_1_3_0_0 p = Player::createEmptyPlayerSavData();
    runtime::NativeApplication::instance().setDescriptor("");

    ExpectFreshSessionAndDefaults(p);
    EXPECT_EQ(p.versionApp, "2.0.1");
    EXPECT_EQ(p.current_NbCoins, 0);
    EXPECT_EQ(p.level, 1);
    EXPECT_EQ(p.nbMissilesObtainToLevelUp, 0);
    EXPECT_FALSE(p.Migration_isMigratedBackup);
    EXPECT_EQ(p.Migration_lastMigratedBackupVersion, "");
    using Items = std::vector<std::pair<std::int32_t, std::string>>;
    EXPECT_EQ(Inventory(p), (Items{{23, "Equiped"}, {51, "Buyed"}, {1, "Equiped"}}));
    EXPECT_EQ(p.vecInventoryItemn->at(0).shopItemType, "Plane");
    EXPECT_EQ(p.vecInventoryItemn->at(1).shopItemType, "Level");
    EXPECT_EQ(p.vecInventoryItemn->at(2).shopItemType, "Defense");
    EXPECT_EQ(p.gameSettings->VolumeSfx, 0.8);
    EXPECT_EQ(p.gameSettings->VolumeAmb, 0.4);
    EXPECT_EQ(p.gameSettings->scaleFactorTexture, 1);
    EXPECT_EQ(p.gameSettings->particule, 2);
    for (const char* level : {"Survival_Fulmix", "Survival_Twister", "Survival_Space"}) {
        // Goes through the field table, so a field added to LevelData later is checked without a
        // change here.
        for (const auto& f : LevelData::Fields())
            EXPECT_EQ(f.get(p.dicLevelData.at(level)), f.Default()) << level << " " << f.name;
    }
}

TEST_F(PlayerLoadTest, AGiftLevelOfAnOldFormatIsHalvedRoundingUp) {
    // An odd level rounds up: 7 gives 4 and 1 stays 1, so no player falls to level 0.
    const std::pair<double, double> cases[] = {{7, 4}, {1, 1}, {2, 1}, {8, 4}};
    for (auto [stored, migrated] : cases) {
        Vx::PlayerSavData old;
        old.level = stored;
        // An empty list is not a null one: a null list would bring in the whole starting
        // inventory.
        old.vecInventoryItemn.emplace();
        StorageDataManager::Save(old, path_);
        EXPECT_EQ(Load().level, migrated) << stored;
    }
}

TEST_F(PlayerLoadTest, AFormat_1_1_RecordGoesToTwisterAndOwnsTheFirstTwoLevels) {
    Vx::PlayerSavData old;
    old.coins = 420;
    old.nbPartyPlayed = 9;
    old.vecInventoryItemn = std::vector<InventoryItem>{{24, "Equiped", "Plane"}, {3, "Buyed", "Defense"}};
    old.gameSettings = Vx::GameSettings{0.2, 0.3, 2, 0};
    old.Missile_CurrentLevel_Count = 17;
    // The fractions here and in the best score show that values are cut and not rounded: 12.7 must
    // give 12 and 333.9 must give 333.
    old.Missile_TotalCount = 12.7;
    old.Fulmix_bestScore = 333.9;
    old.Fulmix_bestScoreTime = 61000;
    old.Snake_bestScore = 99;
    // The session, the realised actions and the user get values of their own so that
    // ExpectFreshSessionAndDefaults can prove they are dropped.
    old.session = Vx::Session{40, 5, 5, std::nullopt, LuDate{3}, LuDate{3}, std::nullopt, std::nullopt};
    old.vecActionRealised = std::vector<std::string>{"StoreDlTraceGooglePlay"};
    Vx::FbUser fb;
    fb.fb_name = "Ann";
    old.fbUser = fb;
    StorageDataManager::Save(old, path_);

    PlayerSavData_1_3_0_0 p = Load();
    ExpectFreshSessionAndDefaults(p);
    EXPECT_TRUE(p.Migration_isMigratedBackup);
    EXPECT_EQ(p.Migration_lastMigratedBackupVersion, "1.1.0.0");
    EXPECT_EQ(p.current_NbCoins, 420);
    EXPECT_EQ(p.nbMissilesObtainToLevelUp, 17);
    EXPECT_EQ(p.gameSettings->VolumeSfx, 0.2);
    EXPECT_EQ(p.gameSettings->particule, 0);
    using Items = std::vector<std::pair<std::int32_t, std::string>>;
    // The stored items keep their order and the two levels go to the end. The starting plane and
    // defence item are not added, because a list was stored.
    EXPECT_EQ(Inventory(p), (Items{{24, "Equiped"}, {3, "Buyed"}, {51, "Buyed"}, {52, "Buyed"}}));
    EXPECT_EQ(p.vecInventoryItemn->at(3).shopItemType, "Level");
    const LevelData& t = Twister(p);
    EXPECT_EQ(t.Total_NbMissileTot, 12);  // whole part
    // The old format has one missile count, which fills both the total and the avoided missiles.
    EXPECT_EQ(t.Total_NbMissileAvoided, 12);
    EXPECT_EQ(t.Total_NbGamePlayed, 9);
    // The best time also serves as the total time played.
    EXPECT_EQ(t.Total_TimePlayed, 61000);
    EXPECT_EQ(t.BestPartyPlayed_Score, 333);
    EXPECT_EQ(t.BestPartyPlayed_TimePlayed, 61000);
    // The old score fields have Fulmix in their names, but their values go to Survival_Twister;
    // this level must stay untouched.
    EXPECT_EQ(p.dicLevelData.at("Survival_Fulmix").BestPartyPlayed_Score, 0);
    EXPECT_EQ(p.dicLevelData.at("Survival_Space").Total_NbGamePlayed, 0);
    EXPECT_TRUE(loadErrors.empty());
}

TEST_F(PlayerLoadTest, TheLevelEntriesAreAddedOnlyWhenMissing) {
    using Items = std::vector<std::pair<std::int32_t, std::string>>;
    struct Case {
        std::vector<InventoryItem> stored;
        Items migrated;
    };
    // Levels 51 and 52 are looked up separately. In the first case 52 is present, so just 51 is
    // added, behind it and not in numeric order.
    const Case cases[] = {
        {{{23, "Equiped", "Plane"}, {52, "Buyed", "Level"}}, {{23, "Equiped"}, {52, "Buyed"}, {51, "Buyed"}}},
        {{{23, "Equiped", "Plane"}, {51, "Buyed", "Level"}, {52, "Buyed", "Level"}},
         {{23, "Equiped"}, {51, "Buyed"}, {52, "Buyed"}}},
        {{{23, "Equiped", "Plane"}, {6, "Equiped", "Attack"}},
         {{23, "Equiped"}, {6, "Equiped"}, {51, "Buyed"}, {52, "Buyed"}}},
    };
    for (const Case& c : cases) {
        Vx::PlayerSavData old;
        old.vecInventoryItemn = c.stored;
        StorageDataManager::Save(old, path_);
        EXPECT_EQ(Inventory(Load()), c.migrated);
    }
}

TEST_F(PlayerLoadTest, AFormat_1_0_ObjectIsReadByMemberNameAndHasNoBestTime) {
    amf::Document d;
    amf::ObjectNode* item = d.MakeObject("", {}, true);
    item->dynamicMembers = {{"idShopItem", amf::Value::Integer(25)},
                            {"inventoryItemState", amf::Value::String("Equiped")},
                            {"shopItemType", amf::Value::String("Plane")}};
    auto* items = d.Make<amf::ArrayNode>();
    items->dense = {amf::Value::Object(item)};
    amf::ObjectNode* root = d.MakeObject("", {}, true);
    // In an untyped object this member is the only sign of the format; the other members are then
    // found by their names.
    root->dynamicMembers = {{"version", amf::Value::String("1.0.0.0")},
                            {"coins", amf::Value::Integer(150)},
                            {"level", amf::Value::Integer(5)},
                            {"vecInventoryItemn", amf::Value::Array(items)},
                            {"Missile_CurrentLevel_Count", amf::Value::Double(4)},
                            {"Missile_TotalCount", amf::Value::Double(80.5)},
                            {"nbPartyPlayed", amf::Value::Integer(6)},
                            {"Fulmix_bestScore", amf::Value::Integer(210)},
                            {"Fulmix_bestScoreTime", amf::Value::Integer(45000)}};
    StorageDataManager::SaveValue(amf::Value::Object(root), path_);

    PlayerSavData_1_3_0_0 p = Load();
    ExpectFreshSessionAndDefaults(p);
    EXPECT_EQ(p.Migration_lastMigratedBackupVersion, "1.0.0.0");
    EXPECT_EQ(p.current_NbCoins, 150);
    // Level 5 is halved to 2.5 and rounded up.
    EXPECT_EQ(p.level, 3);
    EXPECT_EQ(p.nbMissilesObtainToLevelUp, 4);
    using Items = std::vector<std::pair<std::int32_t, std::string>>;
    EXPECT_EQ(Inventory(p), (Items{{25, "Equiped"}, {51, "Buyed"}, {52, "Buyed"}}));
    const LevelData& t = Twister(p);
    EXPECT_EQ(t.Total_NbMissileTot, 80);
    EXPECT_EQ(t.Total_NbGamePlayed, 6);
    EXPECT_EQ(t.BestPartyPlayed_Score, 210);
    // The file does hold a Fulmix_bestScoreTime of 45000, but for this format it is ignored, so
    // both times stay 0.
    EXPECT_EQ(t.Total_TimePlayed, 0);
    EXPECT_EQ(t.BestPartyPlayed_TimePlayed, 0);
    EXPECT_EQ(p.gameSettings->VolumeSfx, 0.8);  // none stored: the new profile's
}

// An old file without an inventory keeps its coins and games; the player gets the starting
// inventory and the two levels.
TEST_F(PlayerLoadTest, AnOldFileWithoutAnInventoryKeepsItsCoinsAndGames) {
    // The empty name stands for a 1.0 object and the class name for a 1.1 record, two formats that
    // are read in different ways.
    for (const char* alias : {"", "Vx.Bll.Model.Player::PlayerSavData"}) {
        SCOPED_TRACE(alias);
        WriteObject(alias, {{"version", amf::Value::String(*alias ? "1.1.0.0" : "1.0.0.0")},
                            {"coins", amf::Value::Integer(900)},
                            {"nbPartyPlayed", amf::Value::Integer(12)},
                            {"vecInventoryItemn", amf::Value::Null()}});
        PlayerSavData_1_3_0_0 p = Load();
        EXPECT_EQ(p.current_NbCoins, 900);
        EXPECT_EQ(Twister(p).Total_NbGamePlayed, 12);
        using Items = std::vector<std::pair<std::int32_t, std::string>>;
        // The starting inventory already holds level 51, so just 52 is added, at the end.
        EXPECT_EQ(Inventory(p), (Items{{23, "Equiped"}, {51, "Buyed"}, {1, "Equiped"}, {52, "Buyed"}}));
        EXPECT_TRUE(loadErrors.empty());
    }
}

TEST_F(PlayerLoadTest, AFormat_1_2_RecordIsTakenOverButItsLanguage) {
    Vx::PlayerSavData_1_2_0_0 old;
    old.versionApp = "1.5.0";
    old.current_NbCoins = 77.5;
    old.level = 7;
    old.nbMissilesObtainToLevelUp = 33;
    old.Migration_SyncServerDataIsDone = true;
    // The three dates differ from one another, so a mix-up between them would show.
    old.session =
        Vx::Session{12, 300, 10, std::nullopt, LuDate{5e11}, LuDate{6e11}, LuDate{7e11}, std::nullopt};
    // The list has neither 51 nor 52, to show that the level entries are an addition for the older
    // formats alone.
    old.vecInventoryItemn = std::vector<InventoryItem>{{26, "Equiped", "Plane"}, {53, "Buyed", "Level"}};
    old.gameSettings = Vx::GameSettings{0.5, 0.6, 1, 1};
    old.langage = "fr";
    old.lastPlayedFullNameLevel = "Survival_Space";
    Vx::FbUser fb;
    fb.fb_name = "Bo";
    old.fbUser = fb;
    for (const char* level : {"Survival_Fulmix", "Survival_Twister", "Survival_Space"})
        old.dicLevelData[level].Total_NbGamePlayed = 4;
    old.dicLevelData["Survival_Space"].BestPartyPlayed_Score = 1200;
    StorageDataManager::Save(old, path_);

    PlayerSavData_1_3_0_0 p = Load();
    EXPECT_EQ(p.version, "1.3.0.0");
    // The result is an empty text: neither the stored "fr" nor the "none" of a new profile.
    EXPECT_EQ(p.langage, "");
    EXPECT_TRUE(p.Migration_isMigratedBackup);
    EXPECT_EQ(p.Migration_lastMigratedBackupVersion, "1.2.0.0");
    // The stored flag is kept here, while a migration from 1.0 or 1.1 starts with it false.
    EXPECT_TRUE(p.Migration_SyncServerDataIsDone);
    EXPECT_EQ(p.versionApp, "1.5.0");
    EXPECT_EQ(p.current_NbCoins, 77.5);
    EXPECT_EQ(p.level, 7);  // not halved
    EXPECT_EQ(p.nbMissilesObtainToLevelUp, 33);
    EXPECT_EQ(p.session->nbDayPlayedGame, 12);
    EXPECT_EQ(p.session->lastDailyFreeGiftDate, LuDate{7e11});
    using Items = std::vector<std::pair<std::int32_t, std::string>>;
    EXPECT_EQ(Inventory(p), (Items{{26, "Equiped"}, {53, "Buyed"}}));  // nothing added
    EXPECT_EQ(p.gameSettings->VolumeAmb, 0.6);
    EXPECT_EQ(p.lastPlayedFullNameLevel, "Survival_Space");
    EXPECT_EQ(p.fbUser->fb_name, "Bo");
    EXPECT_EQ(p.dicLevelData.at("Survival_Space").BestPartyPlayed_Score, 1200);
    EXPECT_EQ(p.dicLevelData.at("Survival_Fulmix").Total_NbGamePlayed, 4);
    // The lists must be there though empty; value() would throw on a null one.
    EXPECT_TRUE(p.vecActionRealised.value().empty());
    EXPECT_TRUE(p.vecCheatCodesUsed.value().empty());
}

TEST_F(PlayerLoadTest, AFormat_1_3_RecordComesBackAsStored) {
    PlayerSavData_1_3_0_0 stored = Player::createEmptyPlayerSavData();
    stored.versionApp = "1.6.0";
    stored.current_NbCoins = 5;
    // The marks of an earlier migration must survive later loads, because the score sync reads
    // them to decide whether to post.
    stored.Migration_isMigratedBackup = true;
    stored.Migration_lastMigratedBackupVersion = "1.1.0.0";
    stored.session->nbDayPlayedGame = 30;
    // A date far from the fixed clock shows that loading does not set the launch date to the
    // present.
    stored.session->lastAppLaunchedDate = LuDate{123456789};
    stored.vecInventoryItemn->push_back({29, "Buyed", "Plane"});
    stored.vecActionRealised->push_back("StoreDlTraceGooglePlay");
    stored.langage = "ja";
    stored.dicLevelData["Survival_Fulmix"].BestPartyPlayed_Score = 88;
    StorageDataManager::Save(stored, path_);
    EXPECT_EQ(Encode(Load()), Encode(stored));
    EXPECT_TRUE(loadErrors.empty());
}

// A profile with null references or without an equipped plane would crash a later screen.
TEST_F(PlayerLoadTest, AFormat_1_3_RecordWithMissingReferencesIsCompleted) {
    PlayerSavData_1_3_0_0 bare;  // null session, lists, settings, texts and user; empty map
    bare.current_NbCoins = 640;
    StorageDataManager::Save(bare, path_);
    PlayerSavData_1_3_0_0 p = Load();
    ExpectFreshSessionAndDefaults(p);
    // The coins prove that the record was filled in and not replaced by a new profile.
    EXPECT_EQ(p.current_NbCoins, 640);
    // No descriptor is set in this test, so the missing application version is filled with this
    // value.
    EXPECT_EQ(p.versionApp, "1.7.3");
    EXPECT_EQ(p.gameSettings->VolumeSfx, 0.8);

    using Items = std::vector<std::pair<std::int32_t, std::string>>;
    struct Case {
        std::vector<InventoryItem> stored;
        Items completed;
    };
    // An equipped plane is what counts. Without one, plane 23 is equipped where it stands, or
    // added at the end if it is not owned, even when plane 25 has been bought. With 25 equipped
    // nothing changes. Unlike a migration from an old format, this does not add level 51.
    const Case cases[] = {
        {{}, {{23, "Equiped"}}},
        {{{25, "Buyed", "Plane"}, {1, "Equiped", "Defense"}},
         {{25, "Buyed"}, {1, "Equiped"}, {23, "Equiped"}}},
        {{{25, "Buyed", "Plane"}, {23, "Buyed", "Plane"}}, {{25, "Buyed"}, {23, "Equiped"}}},
        {{{25, "Equiped", "Plane"}, {23, "Buyed", "Plane"}}, {{25, "Equiped"}, {23, "Buyed"}}},
    };
    for (const Case& c : cases) {
        PlayerSavData_1_3_0_0 stored = Player::createEmptyPlayerSavData();
        stored.vecInventoryItemn = c.stored;
        // Removes one level as well, to show that the map is completed in the same load as the
        // inventory.
        stored.dicLevelData.erase("Survival_Space");
        StorageDataManager::Save(stored, path_);
        PlayerSavData_1_3_0_0 completed = Load();
        EXPECT_EQ(Inventory(completed), c.completed);
        EXPECT_EQ(completed.dicLevelData.count("Survival_Space"), 1u);
    }
}

TEST_F(PlayerLoadTest, AFileOfAnUnknownVersionIsKeptAsideAndGivesANewProfileSilently) {
    WriteObject("Vx.Bll.Model.Player::PlayerSavData_2_0_0_0",
                {{"version", amf::Value::String("2.0.0.0")}, {"current_NbCoins", amf::Value::Integer(5000)}});
    // Read before the load, because the saves further down replace this file.
    const std::vector<std::uint8_t> newer = Bytes(path_);

    PlayerSavData_1_3_0_0 p = Load();
    EXPECT_EQ(p.current_NbCoins, 0);
    EXPECT_FALSE(p.Migration_isMigratedBackup);
    // An unknown version is no damage, so the new profile comes without an error line.
    EXPECT_TRUE(loadErrors.empty());
    // The kept copy's name is the path followed by the version text found in the file.
    const std::string kept = path_ + ".2.0.0.0.kept";
    EXPECT_EQ(Bytes(kept), newer);

    // Two saves later the file and its backup hold the new profile; the kept copy stays.
    StorageDataManager::Save(p, path_);
    // The second save moves the first one's file into the backup, so by then neither place holds
    // the newer file.
    StorageDataManager::Save(p, path_);
    Player::loadPlayerData(path_);
    EXPECT_EQ(Bytes(kept), newer);
    // Both saves wrote the same profile, so the file and its backup are equal.
    EXPECT_EQ(Bytes(StorageDataManager::BackupPath(path_)), Bytes(path_));
}

TEST_F(PlayerLoadTest, ANewerFileReadFromTheBackupIsKeptAsideToo) {
    WriteObject("", {{"version", amf::Value::String("1.4.0.0")}});
    // Moves the newer file into the backup's place and leaves the main path free for damaged
    // content, so the load has to go on to the backup.
    fs::rename(path_, StorageDataManager::BackupPath(path_));
    std::ofstream(path_, std::ios::binary) << "damaged";

    EXPECT_EQ(Load().version, "1.3.0.0");
    EXPECT_TRUE(loadErrors.empty());
    // The name is built on the backup's path, since that is the file the unknown version was read
    // from.
    EXPECT_TRUE(fs::exists(StorageDataManager::BackupPath(path_) + ".1.4.0.0.kept"));
}

TEST_F(PlayerLoadTest, WhatCannotBeReadOrMigratedGivesANewProfileAndOneErrorLine) {
    struct Case {
        const char* name;
        std::function<void()> write;
    };
    const std::string path = path_;
    const Case cases[] = {
        {"file and backup damaged",
         [&] {
             std::ofstream(path, std::ios::binary) << "damaged";
             std::ofstream(StorageDataManager::BackupPath(path), std::ios::binary) << "damaged too";
         }},
        {"1.1.0.0 on an untyped object",
         [&] {
             WriteObject("", {{"version", amf::Value::String("1.1.0.0")}, {"coins", amf::Value::Integer(3)}});
         }},
        {"1.2.0.0 on a 1.3.0.0 record",
         [&] {
             // The class name and the version text disagree, and the record is refused without
             // trying either format.
             WriteObject("Vx.Bll.Model.Player::PlayerSavData_1_3_0_0",
                         {{"version", amf::Value::String("1.2.0.0")}});
         }},
        {"a stored null", [&] { StorageDataManager::SaveValue(amf::Value::Null(), path); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Empties the folder, as a sound file or backup from the previous case could otherwise be
        // loaded in place of this one.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        loadErrors.clear();
        c.write();
        PlayerSavData_1_3_0_0 p = Load();
        EXPECT_EQ(p.current_NbCoins, 0);
        EXPECT_FALSE(p.Migration_isMigratedBackup);
        ExpectFreshSessionAndDefaults(p);
        // Stops the test here if the count is wrong, because the next check reads the first line.
        // The first case has two damaged files and still gives one line.
        ASSERT_EQ(loadErrors.size(), 1u);
        // Searching backwards from position 0 can match at the very start alone, so this tests the
        // beginning of the line.
        EXPECT_EQ(loadErrors[0].rfind("Error: [Error];[Player_LoadData];", 0), 0u) << loadErrors[0];
    }
}

}  // namespace
