#pragma once
// The events of the Android game service (Google Play Games services), with the values each
// carries. The service raises them on its dispatcher, on the game thread.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/runtime/Event.h"

namespace services {

namespace games_events {
inline constexpr const char* SignInSucceeded = "SIGN_IN_SUCCEEDED";
inline constexpr const char* SignInFailed = "SIGN_IN_FAILED";
inline constexpr const char* SignedOut = "SIGNED_OUT";
inline constexpr const char* SubmitScoreSucceeded = "SUBMIT_SCORE_SUCCEEDED";
inline constexpr const char* SubmitScoreFailed = "SUBMIT_SCORE_FAILED";
inline constexpr const char* UnlockAchievementSucceeded = "UNLOCK_ACHIEVEMENT_SUCCEEDED";
inline constexpr const char* UnlockAchievementFailed = "UNLOCK_ACHIEVEMENT_FAILED";
inline constexpr const char* IncrementAchievementSucceeded = "INCREMENT_ACHIEVEMENT_SUCCEEDED";
inline constexpr const char* IncrementAchievementFailed = "INCREMENT_ACHIEVEMENT_FAILED";
inline constexpr const char* RevealAchievementSucceeded = "REVEAL_ACHIEVEMENT_SUCCEEDED";
inline constexpr const char* RevealAchievementFailed = "REVEAL_ACHIEVEMENT_FAILED";
inline constexpr const char* AchievementsViewDismissed = "ACHIEVEMENTS_VIEW_DISMISSED";
inline constexpr const char* LeaderboardViewDismissed = "LEADERBOARD_VIEW_DISMISSED";
inline constexpr const char* LoadAchievementsSucceeded = "LOAD_ACHIEVEMENTS_SUCCEEDED";
inline constexpr const char* LoadAchievementsFailed = "LOAD_ACHIEVEMENTS_FAILED";
inline constexpr const char* LoadLeaderboardMetadataSucceeded = "LOAD_LEADERBOARD_METADATA_SUCCEEDED";
inline constexpr const char* LoadLeaderboardMetadataFailed = "LOAD_LEADERBOARD_METADATA_FAILED";
inline constexpr const char* LoadScoresSucceeded = "LOAD_SCORES_SUCCEEDED";
inline constexpr const char* LoadScoresFailed = "LOAD_SCORES_FAILED";
}  // namespace games_events

struct GamesPlayer {
    std::string id, name;
};

struct GamesAchievement {
    std::string id, name, description;
    std::string lastUpdated;  // the service's own text of the time
    int state = 0;            // 0 unlocked
    int type = 0;             // 1 incremental
    int currentSteps = 0, totalSteps = 0;
};

struct GamesLeaderboard {
    std::string id, name;
    int scoreOrder = 1;  // 1 larger is better
};

struct GamesScore {
    std::string displayScore, displayRank;
    std::int64_t score = 0, rank = 0;
    GamesPlayer player;
    std::string timestamp;
};

class GamesEvent : public runtime::Event {
  public:
    explicit GamesEvent(std::string type) : Event(std::move(type)) {}
    GamesPlayer player;         // sign-in: the signed-in player
    std::string leaderboardId;  // scores
    std::int64_t score = 0;     // a submitted score
    std::string achievementId;  // unlock, increment, reveal
    int numSteps = 0;           // increment
    std::vector<GamesAchievement> achievements;
    std::vector<GamesLeaderboard> leaderboards;
    std::vector<GamesScore> scores;
    std::string failureReason;  // failures
};

}  // namespace services
