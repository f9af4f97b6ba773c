/*
 * Sends made-up game service events to the test scene and compares the trace lines they bring,
 * then checks that the function keys reach the service. Each test starts with a visit, which
 * creates the scene and clears the trace, and then raises events on the fake. The scene's handlers
 * sit on the service and not on the scene, so they stay after the scene has been left. Two tests
 * are about just that: how many handlers are registered, and when.
 */
#include "game/SceneTest/GoogleGametestSc.h"

#include <gtest/gtest.h>

#include "game/Dal/GameBackend/GameBackendService.h"
#include "platform/services/GamesEvent.h"
#include "tests/game/Com/Ui/Uc/Debug/DebugFixture.h"

namespace {

namespace ev = services::games_events;
using services::GamesEvent;
using Lines = std::vector<std::string>;

class GoogleGametestScTest : public test::DebugTest {
  protected:
    // The fake is installed before the facade is created, so the facade finds it. The calls are
    // cleared last, so anything recorded during the setup does not count in a test.
    void SetUp() override {
        test::DebugTest::SetUp();
        services::Providers::install(std::static_pointer_cast<services::GooglePlayGames>(games));
        Vx::GameBackendService::Create("GooglePlay");
        games->calls.clear();
    }
    void visit() {
        Ludora::LuLudora::setScene(std::make_shared<Vx::GoogleGametestSc>());
        harness->trace.clear();
    }
    // The trace lines that the event brings.
    Lines raise(GamesEvent e) {
        // Cleared first, so the result holds this event's lines only.
        harness->trace.clear();
        games->dispatchEvent(e);
        return harness->trace;
    }
    std::shared_ptr<fakes::PlayGames> games = std::make_shared<fakes::PlayGames>();
};

// Each event gets only the fields its message uses. Both dismissed views share one text, and a
// failure is written with its event type and its reason.
TEST_F(GoogleGametestScTest, EachEventIsTracedWithItsValues) {
    visit();
    GamesEvent signedIn(ev::SignInSucceeded);
    signedIn.player = {"p1", "Ann"};
    GamesEvent score(ev::SubmitScoreSucceeded);
    score.score = 1234;
    score.leaderboardId = "lb1";
    GamesEvent unlocked(ev::UnlockAchievementSucceeded);
    unlocked.achievementId = "a1";
    GamesEvent incremented(ev::IncrementAchievementSucceeded);
    incremented.achievementId = "a2";
    incremented.numSteps = 3;
    GamesEvent revealed(ev::RevealAchievementSucceeded);
    revealed.achievementId = "a3";
    GamesEvent failed(ev::LoadScoresFailed);
    failed.failureReason = "timeout";
    const struct {
        GamesEvent event;
        Lines lines;
    } cases[] = {
        {signedIn, {"Player signed in! : p1[Ann]"}},
        {GamesEvent(ev::SignedOut), {"Player signed out!"}},
        {score, {"Score 1234 submitted to leaderboard lb1"}},
        {unlocked, {"The achievement 'a1' was unlocked!"}},
        {incremented, {"The achievement 'a2' incremented by 3 steps!"}},
        {revealed, {"The achievement 'a3' is revealed!"}},
        {GamesEvent(ev::AchievementsViewDismissed), {"Games View dismissed."}},
        {GamesEvent(ev::LeaderboardViewDismissed), {"Games View dismissed."}},
        {failed, {"ERROR: LOAD_SCORES_FAILED: timeout"}},
    };
    for (const auto& c : cases) {
        // Names the event type in a failure message, since all cases share one comparison.
        SCOPED_TRACE(c.event.type());
        EXPECT_EQ(raise(c.event), c.lines);
    }
}

TEST_F(GoogleGametestScTest, ListsAreTracedItemByItemWithTheirTotals) {
    visit();
    GamesEvent achievements(ev::LoadAchievementsSucceeded);
    // The first achievement has zeros throughout and is traced as unlocked, with no line about
    // steps. The second is still locked and counts in steps, so 2 and 5 become an extra line, 2 of
    // 5 steps completed.
    achievements.achievements = {{"a1", "First", "Fly", "today", 0, 0, 0, 0},
                                 {"a2", "Many", "Fly more", "never", 1, 1, 2, 5}};
    EXPECT_EQ(raise(achievements),
              (Lines{"Name:First (id=a1)", "Description:Fly", "Updated at:today", "Unlocked? YES",
                     "Name:Many (id=a2)", "Description:Fly more", "Updated at:never", "Unlocked? NO",
                     "2 of 5 steps completed.", "Loaded 2 achievements!"}));
    GamesEvent boards(ev::LoadLeaderboardMetadataSucceeded);
    // Order 1 is written as LARGER_IS_BETTER and 2 as SMALLER_IS_BETTER. The closing line puts a
    // comma after every name, the last one included.
    boards.leaderboards = {{"l1", "Fulmix", 1}, {"l2", "Speed", 2}};
    EXPECT_EQ(raise(boards),
              (Lines{"Leaderboard ID:l1", "Leaderboard Name: Fulmix", "Leaderboard Order: LARGER_IS_BETTER",
                     "Leaderboard ID:l2", "Leaderboard Name: Speed", "Leaderboard Order: SMALLER_IS_BETTER",
                     "Loaded leaderboards: Fulmix,Speed,"}));
    GamesEvent scores(ev::LoadScoresSucceeded);
    scores.leaderboardId = "l1";
    // Score and rank are each given twice, as display text and as a number, and the trace shows
    // the number in brackets: 1,200 (1200) and #1(1).
    scores.scores = {{"1,200", "#1", 1200, 1, {"p1", "Ann"}, "t0"}};
    EXPECT_EQ(raise(scores), (Lines{"Score: 1,200 (1200)", "Rank: #1(1)", "Player: Ann (id=p1)", "Time: t0",
                                    "Loaded 1 scores for board l1"}));
}

// The keys act through the facade made in SetUp, and the fake records what arrives there.
TEST_F(GoogleGametestScTest, FunctionButtonsGoThroughTheGameServiceFacade) {
    visit();
    key(test::kF1);
    key(test::kF2);
    // Set by hand, so that the achievements request is made as a signed-in player.
    games->signedInFlag = true;
    key(test::kF3);
    EXPECT_EQ(games->calls, (fakes::Calls{"signIn", "signOut", "achievements"}));
}

// After two visits the same event is traced twice, even though a plain scene is now current. Code
// that enters this scene repeatedly has to expect one more line per visit.
TEST_F(GoogleGametestScTest, HandlersOutliveTheSceneAndEachVisitAddsItsOwn) {
    visit();
    visit();
    Ludora::LuLudora::setScene(std::make_shared<Ludora::LuScene>());
    EXPECT_EQ(raise(GamesEvent(ev::SignedOut)), (Lines{"Player signed out!", "Player signed out!"}));
}

TEST_F(GoogleGametestScTest, WithoutTheAndroidServiceNoHandlerIsRegistered) {
    // Switched off before the visit, because the scene decides about its handlers when it is
    // entered.
    games->supportedFlag = false;
    visit();
    EXPECT_TRUE(raise(GamesEvent(ev::SignedOut)).empty());
}

}  // namespace
