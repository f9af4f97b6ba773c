#pragma once
// The list of the friends' leaderboard. Each Refresh shows one state: the error band, the band
// saying the social network is not supported, the login button with the permissions asked, the
// loading band (which starts loading the friends' scores and pictures), or the rows followed by
// the invite button. Answers that arrive later refresh it again; the last one decides.
#include <functional>
#include <memory>
#include <optional>

#include "game/Com/Ui/ControlBase/ButtonTexture.h"
#include "game/Com/Ui/ControlBaseExt/TextFieldExt.h"
#include "game/Dal/Com/EventSubscriptions.h"
#include "game/Dal/Social/Model/LeaderboardItem.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Quad.h"
#include "platform/ui/ScrollContainer.h"

namespace Ludora {
class IPackAssets;
}

namespace Vx {

class ComError;
struct FbUser;

class ListLeaderBoardScore : public display::DisplayObjectContainer {
  public:
    static constexpr double kPictureSize = 48;

    // The frame's size: the list fills it below its 56-high header. `asset` is not owned.
    ListLeaderBoardScore(double width, double height, Ludora::IPackAssets* asset);

    // Rows when `listLeaderboardItem` is given; otherwise the state the social network is in.
    void Refresh(std::optional<LeaderboardItems> listLeaderboardItem = std::nullopt, bool asAnError = false);

    ui::ScrollContainer& container() { return *_container; }
    ButtonTexture& btLogin() { return *_btLogin; }
    ButtonTexture& btInvite() { return *_btInvite; }
    // The blocks the states show.
    TextFieldExt& permissionText() { return *_permissionText; }
    TextFieldExt& loadingBand() { return *_loadingBand; }
    TextFieldExt& errorBand() { return *_errorBand; }
    TextFieldExt& unsupportedBand() { return *_unsupportedBand; }
    display::DisplayObject& loginBlock() { return *_loginBlock; }
    display::DisplayObject& inviteBlock() { return *_inviteBlock; }

  private:
    void OnLogin();
    void OnInvite();
    void LoadFriendsContentLeaderBoard();
    void LoadFriendsContentLeaderBoard2();
    // Connects to the social network; on success stores the user, then runs `then`; on failure
    // shows the error band.
    void Connect(std::function<void()> then);
    // Stores the connected user in the profile and writes the profile.
    void KeepUser(const FbUser& user);
    void ShowError(const ComError& error);

    std::shared_ptr<ui::ScrollContainer> _container;
    std::shared_ptr<TextFieldExt> _permissionText, _loadingBand, _errorBand, _unsupportedBand;
    std::shared_ptr<display::Sprite> _loginBlock, _inviteBlock;
    std::shared_ptr<ButtonTexture> _btLogin, _btInvite;
    std::shared_ptr<display::Quad> _spacer1, _spacer2;
    EventSubscriptions _inviteOutcome;
};

}  // namespace Vx
