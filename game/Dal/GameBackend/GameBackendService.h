#pragma once
// The one door to the platform's game service: leaderboards, achievements and their native
// screens, by the game's internal names. The provider is made by Create (Android, iOS); without
// one (desktop) every call does nothing, and IsLoged is false. Nothing is stored locally and no
// result comes back: callers ask IsLoged again later.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "game/Dal/GameBackend/IGameBackendServiceWrapper.h"

namespace Vx {

class GameBackendService {
  public:
    // Internal name -> the provider's id.
    using IdMap = std::map<std::string, std::string, std::less<>>;

    // "GooglePlay" or "GameCenter" (GameBackEndProviderType); any other name makes no provider.
    static void Create(std::string_view providerType);
    static void Init(IdMap leaderboardIds, IdMap achievementIds);

    static void LogIn();
    static void LogOut();
    static bool IsLoged();
    static void PostScore(std::string_view leaderboard, int score);
    static void UnlockAchivement(std::string_view achievement);
    static void ShowLeaderBoardNativeUi(std::string_view leaderboard);
    static void ShowAchivementBoardNativeUi();

    // The name given to Create, none before.
    static const std::optional<std::string>& gameBackEndProviderType();

    // Back to the start state: no provider, no maps (tests, a platform back end that restarts).
    static void Reset();
};

}  // namespace Vx
