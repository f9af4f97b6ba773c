#pragma once
// The two round game-service buttons of a statistics tab: the tab's native leaderboard and the
// native achievements. A signed-out player is signed in instead, once a connectivity probe has
// found the internet; without it, a red band "Error your are not connected" stands in place of
// the buttons for 3 s of the scene's animation clock.
#include <memory>
#include <string>

#include "framework/Core/Asset/IPackAssets.h"
#include "game/Com/Ui/ControlBase/ButtonIco.h"
#include "game/Com/Ui/ControlBaseExt/TextFieldExt.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Tween.h"

namespace Vx {

class BestScoreButton : public display::DisplayObjectContainer {
  public:
    static constexpr double kErrorSeconds = 3;

    // `levelFullname`: the internal leaderboard id of the tab. `asset` is not owned.
    BestScoreButton(Ludora::IPackAssets* asset, std::string levelFullname);

    ButtonIco& btLeaderboard() { return *_btLeaderboard; }
    ButtonIco& btAchievements() { return *_btAchievements; }
    display::Sprite& spButton() { return *_spButton; }
    TextFieldExt& errorSprite() { return *_ErrorSprite; }

  private:
    enum class Action { Leaderboard, Achievements };
    void onTap(Action action);
    void signInOrShowError();
    void displayError();

    Ludora::IPackAssets* _asset;
    std::string _levelFullname;
    std::shared_ptr<display::Sprite> _spButton;
    std::shared_ptr<ButtonIco> _btLeaderboard, _btAchievements;
    std::shared_ptr<TextFieldExt> _ErrorSprite;
    std::shared_ptr<display::Tween> _tweenScErroDisplayTime;
};

}  // namespace Vx
