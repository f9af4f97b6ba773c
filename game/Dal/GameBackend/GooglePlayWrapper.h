#pragma once
// The game service on Android, over Google Play Games services. Every call checks that the service
// is supported on this device (and, for scores and unlocks, that the player is signed in).
#include <memory>

#include "game/Dal/GameBackend/IGameBackendServiceWrapper.h"
#include "platform/services/GameServices.h"

namespace Vx {

class GooglePlayWrapper : public IGameBackendServiceWrapper {
  public:
    // The service may be null (none on this platform): every call is then skipped.
    explicit GooglePlayWrapper(std::shared_ptr<services::GooglePlayGames> service);

    void Create() override;
    void LogIn() override;
    void LogOut() override;
    bool IsLoged() override;
    void PostScore(const std::string& id, double score) override;
    void UnlockAchivement(const std::string& id) override;
    void ShowLeaderBoardNativeUi(const std::string& id) override;
    void ShowAchivementBoardNativeUi() override;

    // The result of the last IsLoged call.
    bool isLoged = false;

  private:
    bool supported() const;
    bool signedIn() const;
    std::shared_ptr<services::GooglePlayGames> service_;
};

}  // namespace Vx
