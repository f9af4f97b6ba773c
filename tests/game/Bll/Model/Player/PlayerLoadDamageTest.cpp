// The loader beside a good backup: whatever damage the main file has, the backup's profile is the
// one loaded, the damaged file is kept, and the next save leaves the backup alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "framework/Debug/LuTrace.h"
#include "framework/Extension/FileStorage/StorageDataManager.h"
#include "game/Bll/Model/Player/Player.h"
#include "game/Bll/Model/Player/PlayerSavData_1_2_0_0.h"
#include "game/Bll/Model/Player/SaveClassAliases.h"
#include "platform/amf/Encoder.h"
#include "platform/runtime/Clock.h"
#include "tests/framework/Extension/FileStorage/MemoryFiles.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
using Ludora::StorageDataManager;
using Vx::Player;
using Vx::PlayerSavData_1_3_0_0;

constexpr const char* kPath = "/profile/vx.sav";
// The time is fixed so that two profiles made in different places have equal dates; the byte
// comparisons below depend on it.
constexpr double kNow = 1.7e12;

// The coins tell which profile a load returned: 50 for the main file, 37 for the backup, 0 for a
// new profile. The version can be set apart from the class, to make a record whose two marks
// disagree.
PlayerSavData_1_3_0_0 WithCoins(double coins, std::string_view version = PlayerSavData_1_3_0_0::kVersion) {
    PlayerSavData_1_3_0_0 p = Player::createEmptyPlayerSavData();
    p.current_NbCoins = coins;
    p.version = std::string(version);
    p.dicLevelData["Survival_Twister"].Total_NbGamePlayed = 12;
    return p;
}

// The value alone, as releases before the integrity check wrote it.
template <class R>
Bytes Raw(const R& record) {
    amf::Document doc;
    Ludora::LuAmfOut out(doc, StorageDataManager::aliases());
    return amf::Encode(Ludora::LuAmfMapping::ToAmf(record, out), StorageDataManager::aliases());
}

// Encodes a value built by hand, for content that no record class of this release would produce.
Bytes RawValue(const amf::Value& v) {
    return amf::Encode(v, StorageDataManager::aliases());
}

// Overwrites the first match in place, so both texts must have the same length; otherwise the
// lengths stored in the encoding would no longer fit and a different kind of damage would be
// tested.
Bytes Replace(Bytes bytes, std::string_view from, std::string_view to) {
    auto at = std::search(bytes.begin(), bytes.end(), from.begin(), from.end());
    // A text that is not found fails the test, which would otherwise go on with an undamaged file.
    EXPECT_NE(at, bytes.end()) << from;
    if (at != bytes.end()) std::copy(to.begin(), to.end(), at);
    return bytes;
}

Bytes Append(Bytes bytes, std::string_view tail) {
    bytes.insert(bytes.end(), tail.begin(), tail.end());
    return bytes;
}

class ProfileDamageTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The class names must be registered before the first record is encoded, which happens at
        // the end of this method.
        Vx::RegisterSaveClassAliases();
        runtime::Clock::setEpochSource([] { return kNow; });
        Ludora::LuTrace::SetTraceSink([this](std::string_view l) {
            if (l.find("[Error];[Player_LoadData]") != std::string_view::npos) errors.emplace_back(l);
        });
        backupProfile = WithCoins(37);
        goodBackup = Saved(backupProfile);
    }
    void TearDown() override {
        runtime::Clock::setEpochSource(nullptr);
        Ludora::LuTrace::SetTraceSink(nullptr);
    }

    // The bytes this release writes for the profile.
    Bytes Saved(const PlayerSavData_1_3_0_0& p) {
        // Emptying the store first means that Save finds no earlier file to turn into a backup. It
        // also drops whatever a test has set up, so call this before PutInPlace.
        files.files.clear();
        StorageDataManager::Save(p, kPath);
        return files.files.at(kPath);
    }
    void PutInPlace(const Bytes& main) {
        // Replaces the whole store, so copies kept in an earlier case cannot satisfy KeptAside in
        // this one.
        files.files = {{Bak(), goodBackup}, {kPath, main}};
        errors.clear();
    }
    // Looks for the content and not for a file name, so the tests do not depend on how kept copies
    // are named.
    bool KeptAside(const Bytes& bytes) const {
        for (const std::string& kept : files.Kept())
            if (files.files.at(kept) == bytes) return true;
        return false;
    }
    static std::string Bak() { return StorageDataManager::BackupPath(kPath); }

    test::MemoryFiles files;
    PlayerSavData_1_3_0_0 backupProfile;
    Bytes goodBackup;
    std::vector<std::string> errors;
};

TEST_F(ProfileDamageTest, EveryDamageFallsBackOnTheBackupAndKeepsTheDamagedFile) {
    const PlayerSavData_1_3_0_0 main = WithCoins(50);
    amf::Document newer;
    // An untyped object with a version this release does not know; its 5000 coins must not turn up
    // in the loaded profile.
    amf::ObjectNode* newerRoot = newer.MakeObject("", {}, true);
    newerRoot->dynamicMembers = {{"version", amf::Value::String("2.0.0.0")},
                                 {"current_NbCoins", amf::Value::Integer(5000)}};
    Vx::PlayerSavData_1_2_0_0 old;
    old.version = "1.0.0.0";
    struct Case {
        const char* name;
        Bytes bytes;
    };
    // The files made with Raw or RawValue have no integrity data, so class, version, text encoding
    // or length has to give them away. The damaged member name is put into a Saved file, where the
    // integrity check covers it.
    const Case cases[] = {
        {"zero-filled", Bytes(Saved(main).size(), 0)},
        {"empty", {}},
        {"a null", {0x01}},
        {"an undefined", {0x00}},
        {"an integer", {0x04, 0x25}},
        {"a string", {0x06, 0x07, 'a', 'b', 'c'}},
        {"class alias damaged", Replace(Raw(main), "Player::PlayerSavData_1_3", "Qlayer::PlayerSavData_1_3")},
        {"1.2.0.0 under the 1.3 alias", Raw(WithCoins(50, "1.2.0.0"))},
        {"1.0.0.0 under the 1.2 alias", Raw(old)},
        {"damaged version text", Raw(WithCoins(50, "1.3/0.0"))},
        {"no release's version under the 1.3 alias", Raw(WithCoins(50, "1.3.0.1"))},
        {"empty version text", Raw(WithCoins(50, ""))},
        {"a newer release's file", RawValue(amf::Value::Object(newerRoot))},
        {"dictionary key not UTF-8", Replace(Raw(main), "Survival_Twister", "Survival_\xD4wister")},
        {"member name damaged", Replace(Saved(main), "current_NbCoins", "current_NbCokns")},
        {"bytes after the value", Append(Raw(main), "garbage")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PutInPlace(c.bytes);
        // Comparing the encoded bytes compares the whole profile and not just its coins.
        EXPECT_EQ(Raw(Player::loadPlayerData(kPath)), Raw(backupProfile));
        EXPECT_TRUE(KeptAside(c.bytes));
        // This load meets the damaged file again and must give the backup's profile once more; the
        // save then replaces the main file with sound content.
        StorageDataManager::Save(Player::loadPlayerData(kPath), kPath);
        EXPECT_EQ(files.files.at(Bak()), goodBackup);  // the damaged file never became the backup
        EXPECT_EQ(Player::loadPlayerData(kPath).current_NbCoins, 37);
        EXPECT_TRUE(KeptAside(c.bytes));  // and the save did not overwrite the kept copy
    }
}

// Flips one bit at a time over the whole file, including the integrity data itself. Failures are
// gathered in three lists and reported at the end, since a check inside the loop could print
// thousands of messages.
TEST_F(ProfileDamageTest, EveryFlippedBitOfASavedProfileIsDetected) {
    const Bytes saved = Saved(WithCoins(50));
    const Bytes backupRaw = Raw(backupProfile);
    std::vector<std::size_t> loadedWrong, notKept, backupLost;
    for (std::size_t bit = 0; bit < saved.size() * 8; ++bit) {
        Bytes damaged = saved;
        // Bit 10, for example, is in byte 1 under the mask 1 << 2, which is 4.
        damaged[bit / 8] ^= static_cast<std::uint8_t>(1u << (bit % 8));
        PutInPlace(damaged);
        PlayerSavData_1_3_0_0 p = Player::loadPlayerData(kPath);
        if (Raw(p) != backupRaw) loadedWrong.push_back(bit);
        if (!KeptAside(damaged)) notKept.push_back(bit);
        // Saving over the damaged main file is the moment at which it could be moved into the
        // backup's place.
        StorageDataManager::Save(p, kPath);
        if (files.files.at(Bak()) != goodBackup) backupLost.push_back(bit);
    }
    // Gives the number of failing bits and at most the first eight positions, to keep the message
    // readable.
    auto first = [](const std::vector<std::size_t>& bits) {
        std::string s = std::to_string(bits.size()) + " bits:";
        for (std::size_t i = 0; i < bits.size() && i < 8; ++i) s += " " + std::to_string(bits[i]);
        return s;
    };
    EXPECT_TRUE(loadedWrong.empty()) << "of " << saved.size() * 8 << ", loaded wrong: " << first(loadedWrong);
    EXPECT_TRUE(notKept.empty()) << "not kept: " << first(notKept);
    EXPECT_TRUE(backupLost.empty()) << "backup overwritten: " << first(backupLost);
}

// Files written before the integrity check existed hold the value alone; they load as they did,
// and being sound they may become the backup.
TEST_F(ProfileDamageTest, FilesOfEarlierReleasesLoadAsBefore) {
    Vx::PlayerSavData_1_2_0_0 old;
    old.current_NbCoins = 64;
    old.vecInventoryItemn = std::vector<Vx::InventoryItem>{{23, "Equiped", "Plane"}};
    struct Case {
        const char* name;
        Bytes bytes;
        double coins;
    };
    const Case cases[] = {{"1.3.0.0", Raw(WithCoins(50)), 50}, {"1.2.0.0", Raw(old), 64}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PutInPlace(c.bytes);
        PlayerSavData_1_3_0_0 p = Player::loadPlayerData(kPath);
        EXPECT_EQ(p.current_NbCoins, c.coins);
        EXPECT_TRUE(files.Kept().empty());
        EXPECT_TRUE(errors.empty());
        StorageDataManager::Save(p, kPath);
        EXPECT_EQ(files.files.at(Bak()), c.bytes);
    }
}

TEST_F(ProfileDamageTest, WhenNeitherFilePassesANewProfileStartsAndBothAreKept) {
    const Bytes main = Raw(WithCoins(50, "1.2.0.0"));
    // Must be set before PutInPlace, which copies goodBackup into the store.
    goodBackup = Bytes(40, 0);
    PutInPlace(main);
    PlayerSavData_1_3_0_0 p = Player::loadPlayerData(kPath);
    EXPECT_EQ(p.current_NbCoins, 0);
    // Two files fail, but the load as a whole reports one error line.
    EXPECT_EQ(errors.size(), 1u);
    EXPECT_TRUE(KeptAside(main));
    EXPECT_TRUE(KeptAside(goodBackup));
    StorageDataManager::Save(p, kPath);
    EXPECT_TRUE(KeptAside(main));
    // After the save the new profile is what loads, and neither rejected file comes back.
    EXPECT_EQ(Player::loadPlayerData(kPath).current_NbCoins, 0);
}

}  // namespace
