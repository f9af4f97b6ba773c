#include "game/Com/Ui/Uc/Debug/UcUiDbg.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "framework/Extension/FileStorage/StorageDataManager.h"
#include "game/Bll/Model/Player/PlayerEventType.h"
#include "game/Com/Ui/Uc/GameOver/UcGameOver.h"
#include "game/Com/Ui/Uca/Gift/UcaGift.h"
#include "game/Com/Ui/Uca/Option/UcaOption.h"
#include "game/Com/Ui/Uca/Shop/UcaShop.h"
#include "game/Com/Ui/Uca/Tuto/UcaTuto.h"
#include "tests/game/Com/Ui/Uc/Debug/DebugFixture.h"
#include "tests/game/Scene/Home/HomeFixture.h"

namespace {

using Vx::Bll;
using State = Ludora::LuUcAStateType;

// Adds the name of the call to the inherited log, so that a test can compare the whole list, and
// with it the number of calls.
struct Social : test::Social {
    void logout() override { calls.push_back("logout"); }
};
struct Rate : test::RatePrompt {
    void resetConditions() override { calls.push_back("reset"); }
};

class UcUiDbgTest : public test::DebugTest {
  protected:
    void SetUp() override {
        test::DebugTest::SetUp();
        services::Providers::install(social);
        services::Providers::install(rate);
    }
    void ui(const char* label) { pressOn("Ui", label); }
    static bool exists(const std::string& path) { return std::filesystem::exists(path); }

    std::shared_ptr<Social> social = std::make_shared<Social>();
    std::shared_ptr<Rate> rate = std::make_shared<Rate>();
};

TEST_F(UcUiDbgTest, PanelsOpenThroughTheManagerTheTutorialOnItsOwn) {
    makeWorld();
    enter();
    ui("Option");
    frames(30);
    // The shop must find a panel that is fully up, or the manager would have nothing to put away
    // and bring back.
    ASSERT_EQ(world->ucOption->stateType(), State::appeared);
    ui("Shop");
    EXPECT_EQ(world->ucOption->stateType(), State::dissapeared);  // put away at once by the manager
    EXPECT_EQ(world->ucShop->stateType(), State::appears);
    frames(30);
    // Closed through the manager and not by the panel itself, as it is the manager that restores
    // the option panel.
    world->luUcaManagerOneOfAllVisible.doDisparition(*world->ucShop);
    EXPECT_EQ(world->ucOption->stateType(), State::appeared);  // and brought back

    ui("Tuto");
    EXPECT_EQ(world->ucaTuto->stateType(), State::appears);
    // Were the tutorial opened through the manager, the option panel would be dissapeared here, as
    // it was under the shop.
    EXPECT_EQ(world->ucOption->stateType(), State::appeared);  // not through the manager
}

TEST_F(UcUiDbgTest, GiftCoinsOpensTheGiftWith488CoinsAndGiftShopItemDoesNothing) {
    makeWorld();
    enter();
    ui("GiftShopItem");
    EXPECT_NE(world->ucGift->stateType(), State::appears);
    ui("GiftCoins");
    EXPECT_EQ(world->ucGift->stateType(), State::appears);
    // An ASSERT, because the lines below dereference the reward.
    ASSERT_TRUE(world->ucGift->rewardSc());
    EXPECT_EQ(world->ucGift->rewardSc()->rewardType, "Coins");
    EXPECT_EQ(world->ucGift->rewardSc()->nbReward, 488);
}

TEST_F(UcUiDbgTest, GameOverOpensOnlyInAGameOfALevel) {
    makeWorld();  // a home world: no game
    enter();
    ui("GameOver");
    EXPECT_EQ(world->ucGameOver->stateType(), State::dissapeared);
    EXPECT_TRUE(tracedPart("GameOver: no game of a level in this scene"));

    // A second world in the same test needs a new engine: shut down the old one, let go of the
    // world and then of the harness, and only then set up again.
    Ludora::LuLudora::Shutdown();
    world.reset();
    harness.reset();
    SetUp();
    // The party with its level is what makes the button work here; the home world above has none.
    world = std::make_shared<test::World>(
        Vx::SceneContext{"Survival", "", Vx::GamePartyContext{"Survival", "Fulmix"}});
    enter();
    ui("Option");
    frames(30);
    ui("GameOver");
    EXPECT_EQ(world->ucGameOver->stateType(), State::appears);
    // The option panel gives way at once, so the game-over screen goes through the manager like
    // the shop.
    EXPECT_EQ(world->ucOption->stateType(), State::dissapeared);
}

TEST_F(UcUiDbgTest, AddCoinsGivesFiveHundredWithTheEventAndSavesNothing) {
    makeWorld();
    enter();
    int events = 0;
    auto& dispatcher = Vx::GlobalProperties::player->objEvtDispatcher;
    // The id is kept because the handler holds a reference to the local events and the dispatcher
    // belongs to the global player: it has to be removed before the test ends.
    const auto id = dispatcher.addEventListener(Vx::PlayerEventType::OnCoinsValueChanged,
                                                [&events](runtime::Event&) { ++events; });
    profile().current_NbCoins = 20;
    ui("AddCoins");
    dispatcher.removeEventListener(Vx::PlayerEventType::OnCoinsValueChanged, id);
    // 20 + 500.
    EXPECT_EQ(profile().current_NbCoins, 520);
    EXPECT_EQ(events, 1);
    EXPECT_FALSE(exists(Bll::SaveFilePath()));
}

TEST_F(UcUiDbgTest, EmptySavdataSavesANewProfileKeepingTheOldFileAsBackup) {
    makeWorld();
    enter();
    profile().current_NbCoins = 777;
    // Puts the 777 coins on disk, so that there is an old file whose content can be recognised in
    // the backup.
    Vx::GlobalProperties::bll->SavPlayerdata_Local();
    int events = 0;
    auto& dispatcher = Vx::GlobalProperties::player->objEvtDispatcher;
    const auto id = dispatcher.addEventListener(Vx::PlayerEventType::OnCoinsValueChanged,
                                                [&events](runtime::Event&) { ++events; });
    ui("EmptySavdata");
    dispatcher.removeEventListener(Vx::PlayerEventType::OnCoinsValueChanged, id);
    EXPECT_EQ(profile().current_NbCoins, Vx::Player::createEmptyPlayerSavData().current_NbCoins);
    // The new profile comes in without the coins event, although the number of coins may differ.
    EXPECT_EQ(events, 0);
    EXPECT_TRUE(exists(Bll::SaveFilePath()));
    EXPECT_TRUE(exists(Bll::SaveFilePath() + ".bak"));
    auto stored = Ludora::StorageDataManager::Load(Bll::SaveFilePath());
    ASSERT_TRUE(stored);
    // The file is read back, so this compares what was stored and not just what is in memory.
    EXPECT_EQ(stored->As<Vx::PlayerSavData_1_3_0_0>().current_NbCoins, profile().current_NbCoins);
    auto backup = Ludora::StorageDataManager::Load(Bll::SaveFilePath() + ".bak");
    ASSERT_TRUE(backup);
    EXPECT_EQ(backup->As<Vx::PlayerSavData_1_3_0_0>().current_NbCoins, 777);
}

TEST_F(UcUiDbgTest, DeleteSavdataRemovesTheFileOnlyAndWithoutAFileDoesNothing) {
    makeWorld();
    enter();
    ui("DeleteSavdata");  // no file yet
    profile().current_NbCoins = 42;
    Vx::GlobalProperties::bll->SavPlayerdata_Local();
    // The first save makes the file; the second finds it there and keeps it as ".bak".
    Vx::GlobalProperties::bll->SavPlayerdata_Local();  // now with its backup
    ui("DeleteSavdata");
    EXPECT_FALSE(exists(Bll::SaveFilePath()));
    EXPECT_TRUE(exists(Bll::SaveFilePath() + ".bak"));
    // The profile in memory outlives its file.
    EXPECT_EQ(profile().current_NbCoins, 42);
    // Covers both presses, so the one without a file leaves no message either.
    EXPECT_FALSE(tracedPart("DeleteSavdata"));
}

TEST_F(UcUiDbgTest, LogOutAndResetRateReachTheirServicesOnlyWhereSupported) {
    makeWorld();
    enter();
    social->supportedFlag = rate->supportedFlag = false;
    ui("LogOutFb");
    ui("ResetRate");
    // Both services are installed, so an empty log shows that the supported flag alone holds the
    // calls back.
    EXPECT_TRUE(social->calls.empty());
    EXPECT_TRUE(rate->calls.empty());
    social->supportedFlag = rate->supportedFlag = true;
    ui("LogOutFb");
    ui("ResetRate");
    EXPECT_EQ(social->calls, fakes::Calls{"logout"});
    EXPECT_EQ(rate->calls, fakes::Calls{"reset"});
}

TEST_F(UcUiDbgTest, RetentionDayCountsOneDayAndReportsFromTheSecondOn) {
    makeWorld();
    enter();
    auto& session = *profile().session;
    // From 0 the first press leads to day 1, without a report, and the second to day 2, the first
    // that is reported.
    session.nbDayPlayedGame = 0;
    // A marker for the daily reset: the 3 must outlast the first press and be 0 after the second.
    profile().dicLevelData["Survival_Fulmix"].Daily_NbGamePlayed = 3;
    // Moved on from the starting time, so that the launch date checked below can only come from
    // the press.
    now = test::kNow + 1000;
    ui("TracRetentionDay");
    EXPECT_EQ(session.nbDayPlayedGame, 1);
    EXPECT_FALSE(tracedPart("TrackEventRetention"));
    EXPECT_EQ(profile().dicLevelData["Survival_Fulmix"].Daily_NbGamePlayed, 3);
    ASSERT_TRUE(session.lastAppLaunchedDate);
    EXPECT_EQ(session.lastAppLaunchedDate->time, test::kNow + 1000);

    ui("TracRetentionDay");
    EXPECT_EQ(session.nbDayPlayedGame, 2);
    EXPECT_TRUE(tracedPart("TrackEventRetention"));
    EXPECT_EQ(profile().dicLevelData["Survival_Fulmix"].Daily_NbGamePlayed, 0);
    // The counters change in memory alone.
    EXPECT_FALSE(exists(Bll::SaveFilePath()));
}

}  // namespace
