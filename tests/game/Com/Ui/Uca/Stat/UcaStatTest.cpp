/*
 * Drives the statistics panel with taps and frames and compares its texts, tabs, sounds, tracking
 * events, game service calls and pixels with fixed expectations. Tab 0 holds the career totals,
 * tabs 1 to 3 the levels Fulmix, Twister and Space. Figures and starting tab are settled when the
 * panel opens, so the tests set up the profile or the party first and open it afterwards. A close
 * has to finish its slide before the next opening, hence the 20 frames after it. sent() and
 * listen() drop what earlier steps recorded, so an expectation covers only the steps since then.
 */
#include "game/Com/Ui/Uca/Stat/UcaStat.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "tests/game/Com/Ui/Uca/MenuPanelFixture.h"
#include "tests/game/Com/Ui/UiTestAssets.h"

namespace {

using Ludora::LuUcAStateType;

// The fake game service is created with the fixture but reaches the game only through signIn();
// tests that don't call it run without this fake.
class UcaStatTest : public test::MenuPanelTest {
  protected:
    Vx::UcaStat& panel() { return *world->ucaStat; }
    Vx::ListStat& tab(std::size_t i) { return *panel().vecTab().at(i); }
    Vx::LevelData& level(const char* name) { return profile().dicLevelData.at(name); }
    // The texts of a tab, top to bottom: the best score, then the lines of its last box.
    std::vector<std::string> texts(std::size_t i) {
        // The best score takes index 0, so the lines of the box start at index 1. The expected
        // indices in the tests count on this.
        std::vector<std::string> out{tab(i).bestScoreInfo().txtBestScore->text()};
        Vx::StatLinesBox* box = tab(i).carrerStat();
        // A tab has one of the two boxes: the career tab has no bestScoreStat(), the level tabs
        // have no carrerStat().
        if (!box) box = tab(i).bestScoreStat();
        for (const auto& line : box->lines()) out.push_back(line->txt->text());
        return out;
    }
    // Installs the fake and sets the platform before the backend is created, then hands over the
    // leaderboard id of each level key. It may be called again within a test to switch between
    // signed in and signed out.
    void signIn(bool signedIn) {
        play->signedInFlag = signedIn;
        services::Providers::install(std::static_pointer_cast<services::GooglePlayGames>(play));
        onPlatform("AND");
        Vx::GameBackendService::Create("GooglePlay");
        Vx::GameBackendService::Init({{"Survival_Global", "gp_global"},
                                      {"Survival_Fulmix", "gp_fulmix"},
                                      {"Survival_Twister", "gp_twister"},
                                      {"Survival_Space", "gp_space"}},
                                     {});
        // Drops calls made while the backend was being set up, so that tests can compare the
        // record with complete lists.
        play->calls.clear();
    }
    std::shared_ptr<fakes::PlayGames> play = std::make_shared<fakes::PlayGames>();
};

// Hours, minutes and seconds have two digits, milliseconds four.
const std::string kZeroTime = "00h :00m :00s :0000ms";

// Whole lists are compared, so an added, lost or moved line fails too. The order matters to the
// next test: on the career tab index 1 is the level, 2 the time, 3 the retries and 4 the coins; on
// a level tab 1 is the time and 3 the killed missiles.
TEST_F(UcaStatTest, ANewProfileShowsZerosEverywhereAndGiftLevelOne) {
    open(panel());
    EXPECT_EQ(texts(0), (std::vector<std::string>{
                            "Best Score: 0", "Level: 1", "Total Played time: " + kZeroTime,
                            "Total Nb Retry: 0", "Total Collected Coins: 0", "Total Nb Avoided Missiles: 0",
                            "Total Nb Killed Missiles: 0", "Total Nb Destroyed Mine: 0",
                            "Total Nb Destroyed Asteroid: 0", "Total Nb Destroyed Plane: 0"}));
    for (std::size_t i = 1; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(texts(i), (std::vector<std::string>{"Best Score: 0", "Played time: " + kZeroTime,
                                                      "Nb Avoided Missiles: 0", "Nb Killed Missiles: 0"}));
        EXPECT_EQ(tab(i).carrerStat(), nullptr);  // no career figures on a level tab
    }
    EXPECT_EQ(tab(0).bestScoreStat(), nullptr);
}

TEST_F(UcaStatTest, EveryOpeningShowsTheProfileOfThatMoment) {
    struct Case {
        const char* name;
        // Runs between two openings of the panel, on a profile that is otherwise empty.
        std::function<void(Vx::PlayerSavData_1_3_0_0&)> change;
        std::size_t tab, line;  // line 0: the best score
        std::string text;
    };
    const Case cases[] = {
        {"career best is the sum of the level bests",
         [](Vx::PlayerSavData_1_3_0_0& p) {
             // 120 + 80, plus 0 for the untouched Space level, gives 200.
             p.dicLevelData.at("Survival_Fulmix").BestPartyPlayed_Score = 120;
             p.dicLevelData.at("Survival_Twister").BestPartyPlayed_Score = 80;
         },
         0, 0, "Best Score: 200"},
        {"hours wrap at 24",
         [](Vx::PlayerSavData_1_3_0_0& p) {
             // 25 hours plus 123004 ms, which is 2 min 3 s 4 ms. The hours show 25 - 24 = 01; no
             // day count appears.
             p.dicLevelData.at("Survival_Space").Total_TimePlayed = 25 * 3600 * 1000 + 123004;
         },
         0, 2, "Total Played time: 01h :02m :03s :0004ms"},
        {"gift coins count as collected",
         [](Vx::PlayerSavData_1_3_0_0& p) { p.session->Total_nbCoinGifted = 250; }, 0, 4,
         "Total Collected Coins: 250"},
        {"the gift level is whole", [](Vx::PlayerSavData_1_3_0_0& p) { p.level = 7; }, 0, 1, "Level: 7"},
        {"games played over every level",
         [](Vx::PlayerSavData_1_3_0_0& p) {
             // 3 + 2 games, with none on Twister, show as 5 on the retry line.
             p.dicLevelData.at("Survival_Fulmix").Total_NbGamePlayed = 3;
             p.dicLevelData.at("Survival_Space").Total_NbGamePlayed = 2;
         },
         0, 3, "Total Nb Retry: 5"},
        {"a level's best game",
         [](Vx::PlayerSavData_1_3_0_0& p) {
             p.dicLevelData.at("Survival_Twister").BestPartyPlayed_NbMissileKilled = 42;
         },
         2, 3, "Nb Killed Missiles: 42"},
        {"a level's best time",
         [](Vx::PlayerSavData_1_3_0_0& p) {
             // 61000 ms is one minute and one second.
             p.dicLevelData.at("Survival_Fulmix").BestPartyPlayed_TimePlayed = 61000;
         },
         1, 1, "Played time: 00h :01m :01s :0000ms"},
        {"a level's own best score",
         [](Vx::PlayerSavData_1_3_0_0& p) {
             p.dicLevelData.at("Survival_Space").BestPartyPlayed_Score = 1500;
         },
         3, 0, "Best Score: 1500"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new profile for each case keeps the figures of the case before out of the career sums.
        profile() = Vx::Player::createEmptyPlayerSavData();
        open(panel());  // shown once with the old figures
        tap(panel().btClose());
        frames(20);
        c.change(profile());
        // The same panel object opens a second time, so texts filled in once and then kept would
        // fail here.
        open(panel());
        EXPECT_EQ(texts(c.tab).at(c.line), c.text);
        tap(panel().btClose());
        frames(20);
    }
}

TEST_F(UcaStatTest, AtHomeItOpensOnTheCareerTabAndTabChangesNameTheTab) {
    open(panel());
    // Opening sends a single view event for the whole panel; the tab shown is named in the scene
    // context instead.
    EXPECT_EQ(sent(), (fakes::Calls{"view Home>StatMain"}));
    EXPECT_EQ(world->sceneContext().viewName, "StatCarrer");
    listen();
    tap(*panel().tabBar().tab(2));
    EXPECT_EQ(heard("Bt_In_Mp3_Sfx"), 0.8);
    EXPECT_EQ(sent(), (fakes::Calls{"event Ui/Click/Home>StatTwister>TwisterTab"}));
    EXPECT_EQ(panel().subViewStr(), "StatTwister");
    // Exactly one tab may be visible, so the one left behind has to be hidden.
    for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(tab(i).visible(), i == 2) << i;
    listen();
    tap(*panel().tabBar().tab(2));  // the tab already shown
    // No value means the sound has not played since listen().
    EXPECT_EQ(heard("Bt_In_Mp3_Sfx"), std::nullopt);
    EXPECT_TRUE(sent().empty());
    // Leaves the panel on the last tab, so that a selection kept across the close would show up at
    // the next opening.
    tap(*panel().tabBar().tab(3));
    tap(panel().btClose());
    frames(20);
    sent();
    open(panel());
    EXPECT_EQ(panel().tabBar().selectedIndex(), 0);
    EXPECT_TRUE(tab(0).visible());
    EXPECT_FALSE(tab(3).visible());
    EXPECT_EQ(world->sceneContext().viewName, "StatCarrer");
}

TEST_F(UcaStatTest, InAGameItOpensOnTheTabOfTheLevelPlayed) {
    struct Case {
        const char* level;  // null: no party
        int tab;
    };
    // A level without a tab of its own, such as "Elsewhere", falls back to tab 1; having no party
    // at all gives tab 0.
    const Case cases[] = {{"Twister", 2}, {"Space", 3}, {"Fulmix", 1}, {"Elsewhere", 1}, {nullptr, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level ? c.level : "no party");
        // Clears the party of the case before; otherwise the last case would still find
        // "Elsewhere".
        world->sceneContext().gamePartyContext.reset();
        if (c.level) world->sceneContext().gamePartyContext = Vx::GamePartyContext{"Survival", c.level};
        open(panel());
        EXPECT_EQ(panel().tabBar().selectedIndex(), c.tab);
        EXPECT_TRUE(tab(static_cast<std::size_t>(c.tab)).visible());
        // The name comes from the panel's own tab table, so selected tab and reported view are
        // checked against the same row.
        EXPECT_EQ(world->sceneContext().viewName,
                  Vx::UcaStat::Tabs()[static_cast<std::size_t>(c.tab)].subView);
        tap(panel().btClose());
        frames(20);
    }
}

// Taps on the close button count only while the panel stands still. Both slides are cut into 8 +
// 12 frames to get a tap in halfway.
TEST_F(UcaStatTest, EveryCloseSavesOnceAndTheMovingPanelTakesNoTap) {
    panel().Appears();
    frames(8);
    tap(panel().btClose());  // still sliding in
    frames(12);
    // Had the early tap worked, the panel would be on its way out by now.
    EXPECT_EQ(panel().stateType(), LuUcAStateType::appeared);
    for (int close = 0; close < 2; ++close) {
        SCOPED_TRACE(close);
        // With the old file gone, its existence after the slide proves that this close wrote it.
        // The second round shows that a reopened panel saves again.
        std::filesystem::remove(Vx::Bll::SaveFilePath());
        listen();
        tap(panel().btClose());
        EXPECT_EQ(heard("Bt_Out_Mp3_Sfx"), 0.8);
        frames(8);
        // This tap must not disturb the running slide: the panel still has to be gone 12 frames
        // later.
        tap(panel().btClose());  // sliding out
        frames(12);
        EXPECT_EQ(panel().stateType(), LuUcAStateType::dissapeared);
        EXPECT_TRUE(std::filesystem::exists(Vx::Bll::SaveFilePath()));
        open(panel());
    }
}

// Signed in, a button opens its board or the achievements at once. Signed out, the connection is
// probed first: online leads to sign-in and nothing more, offline to the error band.
TEST_F(UcaStatTest, TheGameServiceButtonsOpenSignInOrShowTheErrorBand) {
    struct Case {
        const char* name;
        bool signedIn, online, leaderboard;
        std::size_t tab;
        fakes::Calls calls;
        bool band;
        std::string click;
    };
    // The signed-in cases run with the offline address on purpose, which shows that they don't
    // depend on the probe. The band case comes last, so no other case starts with a band on
    // screen.
    const Case cases[] = {
        {"signed in: the tab's leaderboard",
         true,
         false,
         true,
         2,
         {"board gp_twister"},
         false,
         "Home>StatTwister>LeaderBoard"},
        {"signed in: the career leaderboard",
         true,
         false,
         true,
         0,
         {"board gp_global"},
         false,
         "Home>StatCarrer>LeaderBoard"},
        {"signed in: achievements",
         true,
         false,
         false,
         1,
         {"achievements"},
         false,
         "Home>StatFulmix>Achivements"},
        {"signed out, online: sign-in only",
         false,
         true,
         true,
         0,
         {"signIn"},
         false,
         "Home>StatCarrer>LeaderBoard"},
        {"signed out, offline: the band", false, false, false, 3, {}, true, "Home>StatSpace>Achivements"},
    };
    // A server on this machine answers the probe, so the online case needs no outside network.
    testhttp::LocalHttpServer server;
    open(panel());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        signIn(c.signedIn);
        Vx::OpAsyncIsConnected::ProbeUrl() = c.online ? server.url("/ok") : offlineUrl();
        tap(*panel().tabBar().tab(c.tab));
        // Discards the event of the tab change, leaving the button's click as the only one to
        // compare.
        sent();
        Vx::BestScoreButton& strip = tab(c.tab).bestScoreButton();
        // The tab change plays the same sound as the button, so listening has to start after it.
        listen();
        // The two buttons differ in type; the cast gives both branches the common ButtonIco type.
        tap(c.leaderboard ? static_cast<Vx::ButtonIco&>(strip.btLeaderboard()) : strip.btAchievements());
        EXPECT_EQ(heard("Bt_In_Mp3_Sfx"), 0.8);
        EXPECT_EQ(sent(), (fakes::Calls{"event Ui/Click/" + c.click}));
        // The probe answers some frames later, so wait for its outcome: a service call or the
        // band. Signed-in cases are checked without waiting.
        if (!c.signedIn) {
            ASSERT_TRUE(framesUntil([&] { return !play->calls.empty() || strip.errorSprite().visible(); }));
        }
        EXPECT_EQ(play->calls, c.calls);
        EXPECT_EQ(strip.errorSprite().visible(), c.band);
        EXPECT_EQ(strip.spButton().visible(), !c.band);
        if (c.band) {
            // The band stays for 180 frames counted from its first visible one: still there after
            // 179, replaced by the buttons one frame later.
            frames(179);
            EXPECT_TRUE(strip.errorSprite().visible());
            frames(1);
            EXPECT_FALSE(strip.errorSprite().visible());
            EXPECT_TRUE(strip.spButton().visible());
        }
    }
}

// A migrated profile still owes its scores to the service. Opening the achievements leaves them
// unsent; opening a leaderboard sends them and then marks the sync as done.
TEST_F(UcaStatTest, OnlyTheLeaderboardButtonPostsTheScoreCarriedOverByAMigration) {
    signIn(true);
    profile().Migration_isMigratedBackup = true;
    profile().Migration_lastMigratedBackupVersion = "1.0.0.0";
    // The only score in the profile, so the career sum is 640 as well.
    level("Survival_Twister").BestPartyPlayed_Score = 640;
    open(panel());
    Vx::BestScoreButton& strip = tab(0).bestScoreButton();
    tap(strip.btAchievements());
    EXPECT_EQ(play->calls, fakes::Calls{"achievements"});
    play->calls.clear();
    tap(strip.btLeaderboard());
    // The scores go out before the board opens. Fulmix and Space, both at 0, are not posted.
    EXPECT_EQ(play->calls, (fakes::Calls{"score gp_twister 640", "score gp_global 640", "board gp_global"}));
    EXPECT_TRUE(profile().Migration_SyncServerDataIsDone);
}

TEST_F(UcaStatTest, EveryTabLooksFinishedOverTheWorld) {
    level("Survival_Fulmix").BestPartyPlayed_Score = 120;
    level("Survival_Fulmix").Total_NbGamePlayed = 4;
    open(panel());
    const char* names[] = {"StatCareer", "StatFulmix", "StatTwister", "StatSpace"};
    for (std::size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(names[i]);
        tap(*panel().tabBar().tab(i));
        // The caller owns the returned surface and has to free it.
        SDL_Surface* s = shot(names[i]);
        const display::Rectangle t = panel().tabBar().tab(i)->getBounds(nullptr);
        // Samples a pixel 3 in from the selected tab's corner, clear of its edge; each colour
        // channel may differ by 3.
        EXPECT_TRUE(uitest::isNear(s, static_cast<int>(t.x) + 3, static_cast<int>(t.y) + 3, 0xF2001F));
        SDL_FreeSurface(s);
    }
    // Sets the band state by hand, which spares the picture the probe and the 180-frame limit.
    tab(3).bestScoreButton().errorSprite().setVisible(true);
    tab(3).bestScoreButton().spButton().setVisible(false);
    SDL_Surface* band = shot("StatOffline");
    const display::Rectangle b = tab(3).bestScoreButton().errorSprite().getBounds(nullptr);
    EXPECT_TRUE(uitest::isNear(band, static_cast<int>(b.x) + 4, static_cast<int>(b.y) + 4, 0xF2001F));
    SDL_FreeSurface(band);
    // Scrolls the career tab to its end while it is hidden, then selects it for a picture of its
    // lowest lines.
    tab(0).setVerticalScrollPosition(tab(0).maxVerticalScrollPosition());
    tap(*panel().tabBar().tab(0));
    SDL_FreeSurface(shot("StatCareerEnd"));
}

}  // namespace
