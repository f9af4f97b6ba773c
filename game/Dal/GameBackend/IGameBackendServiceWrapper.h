/*
 * Lets GameBackendService drive either platform's game service through one set of virtual calls.
 */
#pragma once
// The contract of a game-service provider, by the provider's own ids.
#include <string>
#include <string_view>

namespace Vx {

// GameBackendService::Create compares its argument with these texts exactly, letter case included.
struct GameBackEndProviderType {
    static constexpr std::string_view GameCenter = "GameCenter";
    static constexpr std::string_view GooglePlay = "GooglePlay";
};

class IGameBackendServiceWrapper {
  public:
    // Virtual because GameBackendService owns and deletes its provider through this base type.
    virtual ~IGameBackendServiceWrapper() = default;
    virtual void Create() = 0;
    virtual void LogIn() = 0;
    virtual void LogOut() = 0;
    virtual bool IsLoged() = 0;
    virtual void PostScore(const std::string& id, double score) = 0;
    virtual void UnlockAchivement(const std::string& id) = 0;
    virtual void ShowLeaderBoardNativeUi(const std::string& id) = 0;
    virtual void ShowAchivementBoardNativeUi() = 0;
};

}  // namespace Vx
