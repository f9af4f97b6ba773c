#pragma once
// The platforms' game services: Google Play Games services (Android) and Game Center (iOS). Each
// completes sign-in, scores and achievements on its own; the calls return at once. Operations may
// throw std::exception with the service's message. The events they raise are their own.
#include <string>

#include "platform/runtime/Event.h"

namespace services {

class GooglePlayGames : public runtime::EventDispatcher {
  public:
    virtual bool isSupported() const = 0;
    virtual void create() = 0;
    virtual void signIn() = 0;
    virtual void signOut() = 0;
    virtual bool isSignedIn() const = 0;
    virtual void submitScore(const std::string& leaderboardId, double score) = 0;
    virtual void unlockAchievement(const std::string& achievementId) = 0;
    virtual void showLeaderboard(const std::string& leaderboardId) = 0;
    virtual void showAchievements() = 0;
};

enum class LeaderboardTimeRange : std::uint8_t { Today, Week, AllTime };

class GameCenter : public runtime::EventDispatcher {
  public:
    virtual bool isSupported() const = 0;
    virtual bool isAvailable() const = 0;
    // Made on the application's stage.
    virtual void create() = 0;
    virtual void authenticateLocalPlayer() = 0;
    virtual bool isAuthenticated() const = 0;
    virtual void reportScore(const std::string& leaderboardId, double score) = 0;
    // Percent in 0…100.
    virtual void reportAchievement(const std::string& achievementId, double percentComplete) = 0;
    virtual void showLeaderboard(const std::string& leaderboardId, LeaderboardTimeRange range) = 0;
    virtual void showAchievements() = 0;
};

}  // namespace services
