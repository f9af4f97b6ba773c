/*
 * Checks that a best score carried over from an old profile format is posted to the game service
 * one time. The sync takes no argument and works on the player in GlobalProperties, so the fixture
 * places a migrated profile there. Sent returns the recorded calls and clears them, so a check
 * sees just what was posted since the previous one.
 */
#include "game/Bll/Model/Player/Migration.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "GameServiceFixture.h"
#include "game/Global/GlobalProperties.h"

namespace {

using fakes::Calls;
using Vx::GlobalProperties;
using Vx::Migration;

class MigrationSync : public fakes::PlayerTest {
  protected:
    void SetUp() override {
        // The base goes first because a new profile takes its launch date from the clock that the
        // base fixes.
        fakes::PlayerTest::SetUp();
        auto profile = Vx::Player::createEmptyPlayerSavData();
        profile.Migration_isMigratedBackup = true;
        profile.Migration_lastMigratedBackupVersion = "1.1.0.0";
        profile.dicLevelData["Survival_Twister"].BestPartyPlayed_Score = 420;
        profile.dicLevelData["Survival_Fulmix"].BestPartyPlayed_Score = 99;  // not carried over
        GlobalProperties::player = std::make_shared<Vx::Player>(std::move(profile));
    }
    void TearDown() override {
        GlobalProperties::player.reset();
        fakes::PlayerTest::TearDown();
    }
    Vx::PlayerSavData_1_3_0_0& Profile() { return GlobalProperties::player->playerSavData; }
};

TEST_F(MigrationSync, TheCarriedOverBestIsPostedOnceWhileSignedIn) {
    games->signedInFlag = false;
    Migration::MigrationServerBackendSync();
    EXPECT_TRUE(Sent().empty());
    // The flag must stay false while signed out, or the later signed-in call would post nothing.
    EXPECT_FALSE(Profile().Migration_SyncServerDataIsDone);

    games->signedInFlag = true;
    Migration::MigrationServerBackendSync();
    // The global board gets 420, not 519: the 99 on Survival_Fulmix is neither posted nor added.
    EXPECT_EQ(Sent(), (Calls{"score Survival_Twister 420", "score Survival_Global 420"}));
    EXPECT_TRUE(Profile().Migration_SyncServerDataIsDone);

    Migration::MigrationServerBackendSync();
    EXPECT_TRUE(Sent().empty());
}

TEST_F(MigrationSync, OnlyAProfileFromTheTwoOldestFormatsPosts) {
    struct Case {
        bool migrated;
        const char* from;
        bool posts;
    };
    const Case cases[] = {{true, "1.0.0.0", true},
                          {true, "1.1.0.0", true},
                          {true, "1.2.0.0", false},
                          {false, "1.1.0.0", false},
                          {false, "", false}};
    for (const Case& c : cases) {
        Profile().Migration_isMigratedBackup = c.migrated;
        Profile().Migration_lastMigratedBackupVersion = c.from;
        // A case that posts sets this flag, which would keep the following cases from posting.
        Profile().Migration_SyncServerDataIsDone = false;
        Migration::MigrationServerBackendSync();
        // A posting case sends two lines, one for the level and one for the global board. In the
        // other cases the done flag stays false as well.
        EXPECT_EQ(Sent().size(), c.posts ? 2u : 0u) << c.from;
        EXPECT_EQ(Profile().Migration_SyncServerDataIsDone, c.posts) << c.from;
    }
}

TEST_F(MigrationSync, WithoutAPlayerItTracesAndReturns) {
    GlobalProperties::player.reset();
    Migration::MigrationServerBackendSync();
    EXPECT_TRUE(Sent().empty());
    ASSERT_FALSE(trace.empty());
    EXPECT_EQ(trace.back(), "MigrationServerBackendSync: no player");
}

}  // namespace
