/*
 * Saves player profiles and hand-built AMF trees to a scratch file, loads them back and checks
 * what survives. The Encode helper turns a record into a value tree and then into bytes, which
 * serve as the measure of equality. A loaded value is asked for its class with Is, converted with
 * As, or read member by member when it has no class. FullProfile supplies a richly filled record,
 * while SaveTree writes trees with chosen members missing, unknown or differently typed. The
 * fixture registers the class aliases and empties the directory before each test, ahead of the
 * first save.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "framework/Extension/FileStorage/StorageDataManager.h"
#include "game/Bll/Model/Player/PlayerSavData.h"
#include "game/Bll/Model/Player/PlayerSavData_1_2_0_0.h"
#include "game/Bll/Model/Player/PlayerSavData_1_3_0_0.h"
#include "game/Bll/Model/Player/SaveClassAliases.h"
#include "platform/amf/Decoder.h"
#include "platform/amf/Encoder.h"

namespace {

namespace fs = std::filesystem;
using Ludora::LuAmfMapping;
using Ludora::LuDate;
using Ludora::StorageDataManager;
using Vx::PlayerSavData_1_3_0_0;

// ToAmf builds the tree through out, which works on doc, so doc has to stay alive until the bytes
// are made.
std::vector<std::uint8_t> Encode(const PlayerSavData_1_3_0_0& p) {
    amf::Document doc;
    Ludora::LuAmfOut out(doc, StorageDataManager::aliases());
    return amf::Encode(LuAmfMapping::ToAmf(p, out), StorageDataManager::aliases());
}

// Every field set, with the nulls, NaN and empty lists a real profile holds.
PlayerSavData_1_3_0_0 FullProfile() {
    PlayerSavData_1_3_0_0 p;
    p.Migration_isMigratedBackup = true;
    p.Migration_lastMigratedBackupVersion = "1.1.0.0";
    p.versionApp = "1.7.2";
    p.current_NbCoins = 1234.5;
    // Session is filled by position, so a change in its field order changes this profile. Three
    // entries are null, and the date of 1 ms would be lost by any rounding to seconds.
    p.session = Vx::Session{3, 400, 20, std::nullopt, LuDate{1.7e12}, LuDate{1}, std::nullopt, std::nullopt};
    p.vecInventoryItemn = std::vector<Vx::InventoryItem>{
        {23, "Equiped", "Plane"}, {51, "Buyed", "Level"}, {1, "Equiped", "Defense"}};
    p.vecActionRealised = std::vector<std::string>{"StoreDlTraceGooglePlay"};
    // Empty, not null: the two states must stay distinct through a save.
    p.vecCheatCodesUsed = std::vector<std::string>{};
    p.gameSettings = Vx::GameSettings{0.8, 0.4, 1, 1};
    p.langage = std::nullopt;
    p.level = 4;
    p.nbMissilesObtainToLevelUp = 17;
    p.lastPlayedFullNameLevel = "Survival_Twister";
    Vx::FbUser fb;
    fb.fb_name = "unknown_notConnected";
    p.fbUser = fb;
    // The seed runs on across fields and levels, giving 1000, 2000, 3000 and so on, so two fields
    // or levels swapped on the way through would show up as a difference.
    int seed = 1;
    for (const char* level : {"Survival_Fulmix", "Survival_Twister", "Survival_Space"}) {
        Vx::LevelData& d = p.dicLevelData[level];
        for (const auto& f : Vx::LevelData::Fields()) f.set(d, std::int64_t{seed++ * 1000});
    }
    // An AMF3 integer is signed and ends at 268435455, so this int has to be stored as a double
    // and still come back whole.
    p.dicLevelData["Survival_Space"].BestPartyPlayed_TimePlayed = 600000000;  // past 29 bits
    return p;
}

class SaveFileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Runs before each test, so registering the same aliases repeatedly in one process has to
        // be harmless.
        Vx::RegisterSaveClassAliases();
        const char* base = std::getenv("VX_DATA_DIR");
        fs::path dir = fs::path(base ? base : fs::temp_directory_path().string()) / "savefile";
        // The directory is shared by these tests. A save or backup left by an earlier one could be
        // loaded here and hide a failure.
        fs::remove_all(dir);
        fs::create_directories(dir);
        path_ = (dir / "vx.sav").string();
    }
    std::string path_;
};

TEST_F(SaveFileTest, AFullProfileComesBackFieldForField) {
    PlayerSavData_1_3_0_0 saved = FullProfile();
    StorageDataManager::Save(saved, path_);
    auto stored = StorageDataManager::Load(path_);
    ASSERT_TRUE(stored.has_value());
    // As throws when the stored class is a different one, so the class is checked first.
    ASSERT_TRUE(stored->Is<PlayerSavData_1_3_0_0>());
    PlayerSavData_1_3_0_0 back = stored->As<PlayerSavData_1_3_0_0>();

    // Comparing bytes also covers the NaN time zone, which would be unequal to itself if compared
    // as a double.
    EXPECT_EQ(Encode(back), Encode(saved));  // the encoding is deterministic: equal bytes, equal fields
    EXPECT_TRUE(std::isnan(back.fbUser->fb_timeZone));
    EXPECT_FALSE(back.fbUser->fb_birthday.has_value());
    EXPECT_FALSE(back.langage.has_value());
    EXPECT_FALSE(back.session->lastDailyFreeGiftDate.has_value());
    EXPECT_EQ(back.session->lastDailyGiftDate, LuDate{1});  // 1 ms after the epoch, to the millisecond
    ASSERT_TRUE(back.vecCheatCodesUsed.has_value());
    EXPECT_TRUE(back.vecCheatCodesUsed->empty());
    EXPECT_EQ(back.dicLevelData.size(), 3u);
    EXPECT_EQ(back.dicLevelData.at("Survival_Space").BestPartyPlayed_TimePlayed, 600000000);
    EXPECT_EQ(back.vecInventoryItemn->at(2).shopItemType, "Defense");

    // The second save replaces the first at the same path, so nothing of the full profile may show
    // through in the null members.
    PlayerSavData_1_3_0_0 bare;  // null lists and records, empty map
    StorageDataManager::Save(bare, path_);
    PlayerSavData_1_3_0_0 bareBack = StorageDataManager::Load(path_)->As<PlayerSavData_1_3_0_0>();
    EXPECT_EQ(Encode(bareBack), Encode(bare));
    EXPECT_FALSE(bareBack.vecInventoryItemn.has_value());
    EXPECT_FALSE(bareBack.session.has_value());
}

TEST_F(SaveFileTest, EveryTruncationOfASavedProfileFallsBackOnTheBackup) {
    PlayerSavData_1_3_0_0 backup;
    // 77 differs from the 1234.5 coins of the full profile, so the balance tells which of the two
    // files was loaded.
    backup.current_NbCoins = 77;
    StorageDataManager::Save(backup, StorageDataManager::BackupPath(path_));
    std::vector<std::uint8_t> whole = Encode(FullProfile());
    // Starts with an empty file and stops one byte short of the whole, since the complete encoding
    // would load as itself and not as the backup.
    for (std::size_t n = 0; n < whole.size(); ++n) {
        // The stream is a temporary, closed at the end of this statement, so the shortened file is
        // fully on disk before Load opens it.
        std::ofstream(path_, std::ios::binary | std::ios::trunc)
            .write(reinterpret_cast<const char*>(whole.data()), static_cast<std::streamsize>(n));
        auto stored = StorageDataManager::Load(path_);
        ASSERT_TRUE(stored.has_value()) << "cut at " << n;
        ASSERT_EQ(stored->As<PlayerSavData_1_3_0_0>().current_NbCoins, 77) << "cut at " << n;
    }
}

// A file this release wrote, kept as it is: later releases must go on reading it.
TEST_F(SaveFileTest, AFileWrittenByThisReleaseStillLoads) {
    // A round trip would still pass if writer and reader changed together; a fixed file does not,
    // so a failure here means existing saves have become unreadable.
    auto stored = StorageDataManager::Load(std::string(VX_TEST_DATA_DIR) + "/amf/profile_1_3_0_0.amf");
    ASSERT_TRUE(stored.has_value());
    PlayerSavData_1_3_0_0 p = stored->As<PlayerSavData_1_3_0_0>();
    EXPECT_EQ(p.version, "1.3.0.0");
    EXPECT_EQ(p.langage, "none");
    EXPECT_EQ(p.session->lastDailyGiftDate, LuDate{1});
    EXPECT_EQ(p.session->lastAppLaunchedDate, LuDate{1.7e12});
    ASSERT_EQ(p.vecInventoryItemn->size(), 3u);
    EXPECT_EQ(p.vecInventoryItemn->at(0).idShopItem, 23);
    EXPECT_EQ(p.gameSettings->VolumeAmb, 0.4);
    EXPECT_EQ(p.fbUser->fb_name, "unknown_notConnected");
    ASSERT_EQ(p.dicLevelData.size(), 3u);
    EXPECT_EQ(p.dicLevelData.at("Survival_Twister").Total_NbGamePlayed, 3);
    EXPECT_EQ(*p.vecActionRealised, std::vector<std::string>{"StoreDlTraceGooglePlay"});
}

TEST_F(SaveFileTest, TextListsAreStringVectors) {
    PlayerSavData_1_3_0_0 p;
    p.vecActionRealised = std::vector<std::string>{"a", "b"};
    // Decodes to the raw tree instead of a record, because a record would show only the strings
    // and not the kind of list that carried them.
    amf::Document doc = amf::Decode(Encode(p), StorageDataManager::aliases());
    const amf::Value* list = doc.root.AsObject()->Find("vecActionRealised");
    ASSERT_EQ(list->type(), amf::Type::ObjectVector);
    EXPECT_EQ(list->AsVector()->typeName, "String");
    // A null list is still written, as a member holding null; were it left out, Find would have no
    // member to return.
    EXPECT_EQ(doc.root.AsObject()->Find("vecInventoryItemn")->type(), amf::Type::Null);
}

// Two InventoryItems as an earlier release wrote them: the second one refers to the first one's traits.
const std::vector<std::uint8_t>& TwoItemsGolden() {
    // Built once, on the first call, and handed out by reference to both halves of the test.
    static const std::vector<std::uint8_t> bytes = [] {
        std::vector<std::uint8_t> b = {0x09, 0x05, 0x01, 0x0A, 0x33, 0x4B};
        // Appends the bare characters with no terminator; the bytes around each text are pushed
        // separately.
        auto text = [&b](std::string_view s) { b.insert(b.end(), s.begin(), s.end()); };
        text("Vx.Bll.Model.Inventory::InventoryItem");
        b.push_back(0x15), text("idShopItem");
        b.push_back(0x25), text("inventoryItemState");
        b.push_back(0x19), text("shopItemType");
        b.insert(b.end(), {0x04, 0x17, 0x06, 0x0F}), text("Equiped");
        b.insert(b.end(), {0x06, 0x0B}), text("Plane");
        b.insert(b.end(), {0x0A, 0x01, 0x04, 0x33, 0x06, 0x0B}), text("Buyed");
        b.insert(b.end(), {0x06, 0x0B}), text("Level");
        return b;
    }();
    return bytes;
}

// Checks both directions against the same fixed bytes: writing two items must produce them
// exactly, and reading them must give the items back. A round trip alone would miss a mistake made
// alike in both.
TEST_F(SaveFileTest, ATypedInventoryItemAndASecondByTraitsReference) {
    const auto& aliases = StorageDataManager::aliases();
    amf::Document doc;
    Ludora::LuAmfOut out(doc, aliases);
    auto* array = doc.Make<amf::ArrayNode>();
    array->dense = {LuAmfMapping::ToAmf(Vx::InventoryItem{23, "Equiped", "Plane"}, out),
                    LuAmfMapping::ToAmf(Vx::InventoryItem{51, "Buyed", "Level"}, out)};
    EXPECT_EQ(amf::Encode(amf::Value::Array(array), aliases), TwoItemsGolden());

    amf::Document back = amf::Decode(TwoItemsGolden(), aliases);
    auto items = LuAmfMapping::Read<std::optional<std::vector<Vx::InventoryItem>>>(back.root);
    ASSERT_TRUE(items.has_value());
    ASSERT_EQ(items->size(), 2u);
    // The second item is the telling one, as its member names can be found only through the
    // reference to the first.
    EXPECT_EQ(items->at(1).idShopItem, 51);
    EXPECT_EQ(items->at(1).inventoryItemState, "Buyed");
}

// An object of the given class with these members, as another release may have written it.
std::string SaveTree(const std::string& path, const char* alias, std::vector<amf::Member> members) {
    // The document lives only inside this function, so the tree is written out before it returns.
    amf::Document d;
    amf::ObjectNode* o = d.MakeObject(alias, {}, true);
    // Members go in by name as dynamic ones, so a test can leave out fields, add unknown ones or
    // choose another number type.
    o->dynamicMembers = std::move(members);
    StorageDataManager::SaveValue(amf::Value::Object(o), path);
    return path;
}

TEST_F(SaveFileTest, MissingMembersKeepTheirDefaultsAndNumbersComeAsEither) {
    SaveTree(path_, "Vx.Bll.Model.Player::PlayerSavData_1_3_0_0",
             {{"current_NbCoins", amf::Value::Integer(40)}, {"unknownLater", amf::Value::Boolean(true)}});
    // The integer 40 fills a floating-point field, unknownLater is ignored, and the fields absent
    // from the file keep the values the record starts with.
    PlayerSavData_1_3_0_0 p = StorageDataManager::Load(path_)->As<PlayerSavData_1_3_0_0>();
    EXPECT_EQ(p.current_NbCoins, 40.0);
    EXPECT_EQ(p.version, "1.3.0.0");
    EXPECT_EQ(p.versionApp, "1.7.3");
    EXPECT_EQ(p.level, 1.0);
    EXPECT_TRUE(p.dicLevelData.empty());
}

TEST_F(SaveFileTest, OlderFormatsReadBack) {
    SaveTree(path_, "Vx.Bll.Model.Player::PlayerSavData",
             {{"version", amf::Value::String("1.1.0.0")},
              {"level", amf::Value::Integer(7)},
              {"Missile_TotalCount", amf::Value::Double(12.5)},
              {"Fulmix_bestScoreTime", amf::Value::Double(61000.9)}});
    auto old = StorageDataManager::Load(path_);
    ASSERT_TRUE(old->Is<Vx::PlayerSavData>());
    Vx::PlayerSavData v11 = old->As<Vx::PlayerSavData>();
    EXPECT_EQ(v11.level, 7.0);
    EXPECT_EQ(v11.Missile_TotalCount, 12.5);
    // The stored 61000.9 loses its fraction when read into a whole number; rounding would have
    // given 61001.
    EXPECT_EQ(v11.Fulmix_bestScoreTime, 61000);
    // Asking for the wrong class throws and does not return a half-filled record, so callers have
    // to test with Is first.
    EXPECT_THROW(old->As<Vx::PlayerSavData_1_2_0_0>(), std::runtime_error);

    Vx::PlayerSavData_1_2_0_0 v12;
    v12.langage = "fr";
    StorageDataManager::Save(v12, path_);
    auto stored12 = StorageDataManager::Load(path_);
    // Only langage was set, so this version text is the record's own default. TextMember reads it
    // by name without needing the class.
    EXPECT_EQ(stored12->TextMember("version"), "1.2.0.0");
    EXPECT_EQ(stored12->As<Vx::PlayerSavData_1_2_0_0>().langage, "fr");

    // Format "1.0.0.0" has no record: its members are read by name from an untyped object.
    amf::Document d;
    amf::ObjectNode* root = d.MakeObject("", {}, true);
    amf::ObjectNode* item = d.MakeObject("", {}, true);
    // The id is stored as a double and inventoryItemState is absent, yet the item must still be
    // readable.
    item->dynamicMembers = {{"idShopItem", amf::Value::Double(24)},
                            {"shopItemType", amf::Value::String("Plane")}};
    auto* items = d.Make<amf::ArrayNode>();
    items->dense = {amf::Value::Object(item)};
    root->dynamicMembers = {{"version", amf::Value::String("1.0.0.0")},
                            {"coins", amf::Value::Integer(300)},
                            {"vecInventoryItemn", amf::Value::Array(items)}};
    StorageDataManager::SaveValue(amf::Value::Object(root), path_);
    auto v10 = StorageDataManager::Load(path_);
    EXPECT_EQ(v10->alias(), "");
    // With an empty alias there is no class to go by, so the version member has to identify the
    // format.
    EXPECT_EQ(v10->TextMember("version"), "1.0.0.0");
    EXPECT_EQ(v10->Member("coins")->AsNumber(), 300.0);
    // The requested type decides what is built here, so untyped objects become InventoryItems by
    // matching member names.
    auto inventory =
        LuAmfMapping::Read<std::optional<std::vector<Vx::InventoryItem>>>(*v10->Member("vecInventoryItemn"));
    ASSERT_TRUE(inventory.has_value());
    EXPECT_EQ(inventory->at(0).idShopItem, 24);
}

}  // namespace
