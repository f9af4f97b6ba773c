/*
 * Traces what the game service reports while the console buttons drive it. A static table ties
 * event names to handler functions, and Init subscribes each pair on the service. The buttons only
 * start an action; its outcome arrives later as an event, which is turned into one or more trace
 * lines.
 */
#include "game/SceneTest/GoogleGametestSc.h"

#include <functional>
#include <string>
#include <vector>

#include "framework/Debug/LuTrace.h"
#include "game/Dal/GameBackend/GameBackendService.h"
#include "platform/services/GamesEvent.h"
#include "platform/services/Providers.h"

namespace Vx {
namespace {

namespace ev = services::games_events;
using services::GamesEvent;

void trace(const std::string& line) {
    Ludora::LuTrace::Trace(line);
}

void onSignedIn(const GamesEvent& e) {
    trace("Player signed in! : " + e.player.id + "[" + e.player.name + "]");
}
void onSignedOut(const GamesEvent&) {
    trace("Player signed out!");
}
void onScoreSubmitted(const GamesEvent& e) {
    trace("Score " + std::to_string(e.score) + " submitted to leaderboard " + e.leaderboardId);
}
void onAchievementUnlocked(const GamesEvent& e) {
    trace("The achievement '" + e.achievementId + "' was unlocked!");
}
void onAchievementIncremented(const GamesEvent& e) {
    trace("The achievement '" + e.achievementId + "' incremented by " + std::to_string(e.numSteps) +
          " steps!");
}
void onAchievementRevaled(const GamesEvent& e) {
    trace("The achievement '" + e.achievementId + "' is revealed!");
}
void onViewDismissed(const GamesEvent&) {
    trace("Games View dismissed.");
}

void onAchievementsLoaded(const GamesEvent& e) {
    for (const auto& a : e.achievements) {
        trace("Name:" + a.name + " (id=" + a.id + ")");
        trace("Description:" + a.description);
        trace("Updated at:" + a.lastUpdated);
        // State 0 is the unlocked one; any other value prints NO.
        trace(std::string("Unlocked? ") + (a.state == 0 ? "YES" : "NO"));
        // Only achievements of type 1 have their step counts printed, for instance "3 of 10 steps
        // completed."
        if (a.type == 1)
            trace(std::to_string(a.currentSteps) + " of " + std::to_string(a.totalSteps) +
                  " steps completed.");
    }
    trace("Loaded " + std::to_string(e.achievements.size()) + " achievements!");
}

void onLeaderboardsLoaded(const GamesEvent& e) {
    std::string names;
    for (const auto& board : e.leaderboards) {
        trace("Leaderboard ID:" + board.id);
        trace("Leaderboard Name: " + board.name);
        trace(std::string("Leaderboard Order: ") +
              (board.scoreOrder == 1 ? "LARGER_IS_BETTER" : "SMALLER_IS_BETTER"));
        // Each name is followed by a comma, the last one too: boards A and B give "A,B,".
        names += board.name + ",";
    }
    trace("Loaded leaderboards: " + names);
}

void onScoresLoaded(const GamesEvent& e) {
    for (const auto& s : e.scores) {
        trace("Score: " + s.displayScore + " (" + std::to_string(s.score) + ")");
        trace("Rank: " + s.displayRank + "(" + std::to_string(s.rank) + ")");
        trace("Player: " + s.player.name + " (id=" + s.player.id + ")");
        trace("Time: " + s.timestamp);
    }
    trace("Loaded " + std::to_string(e.scores.size()) + " scores for board " + e.leaderboardId);
}

// Shared by all eight failure events, so the event type is printed to tell which request failed.
void onGamesError(const GamesEvent& e) {
    trace("ERROR: " + e.type() + ": " + e.failureReason);
}

// One row of the table: several event names may share one function. The functions capture nothing,
// so plain pointers are enough.
struct Handler {
    std::vector<const char*> events;
    void (*handle)(const GamesEvent&);
};

// Adding an event means adding it to a row here; Init needs no change as it walks the whole table.
const Handler kHandlers[] = {
    {{ev::SignInSucceeded}, &onSignedIn},
    {{ev::SignedOut}, &onSignedOut},
    {{ev::SubmitScoreSucceeded}, &onScoreSubmitted},
    {{ev::UnlockAchievementSucceeded}, &onAchievementUnlocked},
    {{ev::IncrementAchievementSucceeded}, &onAchievementIncremented},
    {{ev::RevealAchievementSucceeded}, &onAchievementRevaled},
    {{ev::AchievementsViewDismissed, ev::LeaderboardViewDismissed}, &onViewDismissed},
    {{ev::LoadAchievementsSucceeded}, &onAchievementsLoaded},
    {{ev::LoadLeaderboardMetadataSucceeded}, &onLeaderboardsLoaded},
    {{ev::LoadScoresSucceeded}, &onScoresLoaded},
    {{ev::SignInFailed, ev::SubmitScoreFailed, ev::UnlockAchievementFailed, ev::IncrementAchievementFailed,
      ev::RevealAchievementFailed, ev::LoadAchievementsFailed, ev::LoadLeaderboardMetadataFailed,
      ev::LoadScoresFailed},
     &onGamesError},
};

}  // namespace

void GoogleGametestSc::Init() {
    // The base runs first so that the console buttons are registered even when the service is
    // missing and the method returns early.
    ServiceTestSc::Init();
    auto games = services::supported(services::Providers::googlePlayGames());
    if (!games) return;
    for (const Handler& handler : kHandlers)
        for (const char* type : handler.events)
            games->addEventListener(type, [handle = handler.handle](runtime::Event& e) {
                // Listeners receive the general event type. An event that is not a GamesEvent is
                // ignored, since the handlers read fields only that type has.
                if (const auto* event = dynamic_cast<const GamesEvent*>(&e)) handle(*event);
            });
}

// The buttons go through GameBackendService and not through the provider used in Init, so they
// still act where Init found no service to listen to.
void GoogleGametestSc::Test01() {
    GameBackendService::LogIn();
}
void GoogleGametestSc::Test02() {
    GameBackendService::LogOut();
}
void GoogleGametestSc::Test03() {
    GameBackendService::ShowAchivementBoardNativeUi();
}

}  // namespace Vx
