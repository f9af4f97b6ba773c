/*
 * Checks the button row of the game-over screen: the interstitial it may show while coming in, the
 * save and coin event once it is in place, and where its buttons lead. The tests run against fakes
 * for ads, analytics and the game service, and read their recorded calls, the trace and the
 * panels' states. Appears decides about the ad at once, whereas saving waits for the end of the
 * slide, so the number of frames stepped is part of each expectation about timing. Records are
 * emptied before the step under test, as older entries would satisfy or spoil a check.
 */
#include "game/Com/Ui/Uc/GameOver/UcaBottomButton.h"

#include <gtest/gtest.h>

#include "game/Bll/Model/Player/PlayerEventType.h"
#include "game/Com/Ui/Uca/Shop/UcaShop.h"
#include "game/Scene/Home/HomeSc.h"
#include "platform/runtime/MainQueue.h"
#include "tests/game/Com/Ui/Uc/GameOver/GameOverFixture.h"

namespace {

using Ludora::LuUcAStateType;

constexpr int kRowIn = 18;  // the row's 0.3 s slide, without a wait

class UcaBottomButtonTest : public test::GameOverTest {
  protected:
    void SetUp() override {
        GameOverTest::SetUp();
        enterGame();
        // With no wait, the row is in place exactly kRowIn frames after Appears, which the frame
        // counts below rely on.
        row().TweenAnimationDelayAppear = 0;
        world->sceneContext().viewName = "GameOver";  // as the screen names it
        hush("Bt_In_Mp3_Sfx");
        // The fake is installed before Init, so the wrapper finds it when it starts.
        services::Providers::install(analytics);
        Vx::GAnaliticsWrapper::Init();
    }
    std::shared_ptr<fakes::Analytics> analytics = std::make_shared<fakes::Analytics>();
    // Survival games finished before this one, all in the Fulmix level.
    void played(int games) { levelData().Total_NbGamePlayed = games; }
    // A failed ASSERT in here leaves just this helper; the calling test goes on.
    void rowIn() {
        row().Appears();
        frames(kRowIn);
        ASSERT_EQ(row().stateType(), LuUcAStateType::appeared);
    }
    // The fake records a view as one string, so Interstital_AdMob is searched for as "view
    // Interstital_AdMob".
    bool viewSent(const std::string& name) {
        return std::find(analytics->calls.begin(), analytics->calls.end(), "view " + name) !=
               analytics->calls.end();
    }
    // adCalls hands over the record and empties it, so asking twice about the same ad gives true,
    // then false.
    bool adShown() {
        const auto calls = adCalls();
        return std::find(calls.begin(), calls.end(), "show") != calls.end();
    }
};

// An ad is due when the count divides by 6 or the game lasted more than 75000 ms: 6 and 12 qualify
// by count, 7 games with 75001 ms by length, 7 with 75000 ms by neither. If the count qualifies
// but the game was continued or there are no ads, the warning is traced instead. A long continued
// game gives neither ad nor warning.
TEST_F(UcaBottomButtonTest,
       TheCadenceShowsAnInterstitialEverySixthGameOrAfterALongGameButNeverAfterAContinue) {
    const struct Case {
        int played;
        int timePlayedMs;
        bool continued, adsSupported;
        bool shown, warned;
    } cases[] = {
        {6, 30000, false, true, true, false},   {12, 1000, false, true, true, false},
        {7, 75001, false, true, true, false},    // a long game, whatever the count
        {7, 75000, false, true, false, false},   // exactly 75 s does not count
        {6, 30000, true, true, false, true},     // continued: only the warning
        {7, 90000, true, true, false, false},    // continued: a long game does not hold
        {18, 30000, false, false, false, true},  // no ads on the platform
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.played) + " games, " + std::to_string(c.timePlayedMs) + " ms");
        // Installing an empty service first keeps the previous case's fake from serving a case
        // without ads.
        services::Providers::install(std::shared_ptr<services::AdService>{});
        if (c.adsSupported) withAds(true);
        adCalls();
        // traced would otherwise find the warning of an earlier case, and viewSent its view.
        harness->trace.clear();
        analytics->calls.clear();
        played(c.played);
        world->currentSceneCounter.TimePlayed = c.timePlayedMs;
        world->continuIsUsed = c.continued;
        row().Appears();
        EXPECT_TRUE(traced("modulo ads : nb " + std::to_string(c.played)));
        EXPECT_EQ(adShown(), c.shown);
        EXPECT_EQ(viewSent("Interstital_AdMob"), c.shown);
        EXPECT_EQ(traced("modulo ads : no ads because gift supported "), c.warned);
        frames(kRowIn);
        EXPECT_EQ(row().stateType(), LuUcAStateType::appeared);  // comes in all the same
        // Hides the row at once, so that the next Appears starts from the hidden state.
        row().SetHideProperties();
    }
}

TEST_F(UcaBottomButtonTest, TheCadenceAdHidesTheBannerAndPausesTheSoundsUntilItIsClosedOnce) {
    withAds(true);
    played(6);
    world->PlaySoundHamb01();
    const auto ambience = sound("Hamb01_Mp3_Amb");
    frames(5);  // under way: a resume goes on from there
    row().Appears();
    // This check also empties the ad record, so the comparison below sees just what
    // ScreenPresented causes.
    ASSERT_TRUE(adShown());
    ads->raise(services::ad_events::ScreenPresented, services::AdKind::Interstitial);
    EXPECT_EQ(adCalls(), fakes::Calls{"hidden"});
    EXPECT_FALSE(ambience->playing());
    ads->raise(services::ad_events::ScreenDismissed, services::AdKind::Interstitial);
    EXPECT_TRUE(ambience->playing());
    // Each handler served one interstitial: a later one is left alone.
    ads->raise(services::ad_events::ScreenPresented, services::AdKind::Interstitial);
    EXPECT_TRUE(adCalls().empty());
    EXPECT_TRUE(ambience->playing());
}

TEST_F(UcaBottomButtonTest, InPlaceItSavesAndHasTheCoinDisplaysRefreshed) {
    int coinEvents = 0;
    // The listener refers to the local counter, so it must be removed before the test returns. The
    // checks in between are EXPECTs, which do not leave early and skip the removal.
    const auto id = Vx::GlobalProperties::player->objEvtDispatcher.addEventListener(
        Vx::PlayerEventType::OnCoinsValueChanged, [&](runtime::Event&) { ++coinEvents; });
    // The request count is a running total, so it is compared with its value before the row came
    // in.
    const unsigned collections = runtime::garbageCollectionRequests();
    row().Appears();
    // After 17 of the 18 frames the row is still sliding and nothing may be saved yet; the next
    // frame does it.
    frames(kRowIn - 1);
    EXPECT_FALSE(saved());
    EXPECT_EQ(coinEvents, 0);
    frames(1);
    EXPECT_TRUE(saved());
    EXPECT_EQ(coinEvents, 1);
    EXPECT_GT(runtime::garbageCollectionRequests(), collections);
    Vx::GlobalProperties::player->objEvtDispatcher.removeEventListener(
        Vx::PlayerEventType::OnCoinsValueChanged, id);
}

TEST_F(UcaBottomButtonTest, RetryStartsANewGameInTheSameSceneWhileTheScreenSlidesAway) {
    withAds();
    // A continued game gets no second offer, so the screen brings in the row instead.
    world->Continu();
    gameOver().Appears();
    frames(300);  // a continued game: the row is in
    ASSERT_EQ(row().stateType(), LuUcAStateType::appeared);
    frames(60);
    // The clock must have run, or its zero after Retry would prove nothing.
    ASSERT_GT(world->counterTime.elapsedMilliseconds(), 0);
    // Retry has to keep this very scene object, unlike Home, which puts a new scene in its place.
    auto* scene = world.get();
    adCalls();
    tapOn(*row().btRetry);
    EXPECT_TRUE(traced("TrackEventUi :: Ui :: Click :: Survival>Survival_Fulmix>GameOver>Retry"));
    EXPECT_TRUE(sound("Bt_In_Mp3_Sfx")->playing());
    EXPECT_EQ(Ludora::LuLudora::scene(), scene);
    EXPECT_FALSE(world->continuIsUsed);
    EXPECT_EQ(world->counterTime.elapsedMilliseconds(), 0);
    EXPECT_EQ(gameOver().stateType(), LuUcAStateType::dissapears);
    EXPECT_EQ(row().stateType(), LuUcAStateType::dissapears);
    frames(kRowIn - 1);
    EXPECT_TRUE(adCalls().empty());
    frames(1);
    EXPECT_EQ(adCalls(), fakes::Calls{"hidden"});  // the banner, once the row has left
    gameOver().Appears();                          // the next game over offers a continue again
    EXPECT_EQ(offer().stateType(), LuUcAStateType::appears);
}

TEST_F(UcaBottomButtonTest, ShopOpensThroughTheGroupAndHomeLeavesForANewHomeScene) {
    // The screen must be up, so that the shop's opening has a panel to send away.
    gameOver().SetDiplayProperties();
    rowIn();
    tapOn(*row().btShop);
    EXPECT_EQ(world->ucShop->stateType(), LuUcAStateType::appears);
    EXPECT_EQ(gameOver().stateType(), LuUcAStateType::dissapeared);
    EXPECT_TRUE(traced(">GameOver>Shop"));
    // Closing the shop and letting it slide out clears the stage for the tap on Home.
    world->luUcaManagerOneOfAllVisible.doDisparition(*world->ucShop);
    frames(kSlide);
    tapOn(*row().btHome);
    // The view the shop named last: closing a panel does not name the view again.
    EXPECT_TRUE(traced("Click :: Survival>Survival_Fulmix>ShopPlane>Home"));  // the shop's view, kept
    EXPECT_NE(dynamic_cast<Vx::HomeSc*>(Ludora::LuLudora::scene()), nullptr);
    EXPECT_TRUE(saved());  // the game scene's end
    EXPECT_TRUE(sound("Bt_In_Mp3_Sfx")->playing());
    frames(2);
}

// A tap by a signed-out player reaches neither view, but is still traced as a click.
TEST_F(UcaBottomButtonTest, TheGameServiceButtonsShowTheirViewsOnlyToASignedInPlayer) {
    auto games = std::make_shared<fakes::PlayGames>();
    onPlatform("AND");
    services::Providers::install(games);
    Vx::GameBackendService::Create("GooglePlay");
    // Ties the level's full name to a board, so the leaderboard button is expected to ask for
    // board-fulmix in a Fulmix game.
    Vx::GameBackendService::Init({{"Survival_Fulmix", "board-fulmix"}}, {});
    gameOver().SetDiplayProperties();
    rowIn();
    const struct {
        bool signedIn;
        bool leaderboard;
        fakes::Calls shown;
    } cases[] = {
        {false, true, {}},
        {false, false, {}},
        {true, true, {"board board-fulmix"}},
        {true, false, {"achievements"}},
    };
    for (const auto& c : cases) {
        games->signedInFlag = c.signedIn;
        games->calls.clear();
        harness->trace.clear();
        tapOn(c.leaderboard ? *row().btLeaderBoard : *row().btAchivements);
        EXPECT_EQ(games->calls, c.shown) << c.signedIn << c.leaderboard;
        EXPECT_TRUE(traced(c.leaderboard ? ">GameOver>LeaderBoard" : ">GameOver>Achivements"));
    }
}

}  // namespace
