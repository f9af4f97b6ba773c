#pragma once
// The game service on iOS, over Game Center. Calls check that Game Center is supported, available
// and the local player authenticated, as each needs.
#include <memory>

#include "game/Dal/GameBackend/IGameBackendServiceWrapper.h"
#include "platform/services/GameServices.h"

namespace Vx {

class GameCenterWapper : public IGameBackendServiceWrapper {
  public:
    // The service may be null (none on this platform): every call is then skipped.
    explicit GameCenterWapper(std::shared_ptr<services::GameCenter> service);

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
    bool usable() const;  // supported and available
    bool authenticated() const;
    std::shared_ptr<services::GameCenter> service_;
};

}  // namespace Vx
