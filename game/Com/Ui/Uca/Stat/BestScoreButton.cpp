/*
 * Shows two round buttons that open the platform's leaderboard and achievement boards. A tap by a
 * logged-in player opens the board at once. Otherwise a connection probe decides: success starts
 * the login, failure swaps the buttons for an error band that a timer takes away again. The probe
 * and the timer may both finish after the row is gone, so their callbacks check a weak reference
 * before they touch it.
 */
#include "game/Com/Ui/Uca/Stat/BestScoreButton.h"

#include "framework/Core/LuLudora.h"
#include "framework/Core/LuScene.h"
#include "game/Bll/Model/Player/Migration.h"
#include "game/Com/Ui/ControlTheme/CssColor.h"
#include "game/Com/Ui/ControlTheme/CssSize.h"
#include "game/Com/Ui/ControlTheme/ThemeTextures.h"
#include "game/Com/Ui/Uca/Option/MenuPanel.h"
#include "game/Dal/Analytics/GAnaliticsWrapper.h"
#include "game/Dal/Com/OpAsyncIsConnected.h"
#include "game/Dal/GameBackend/GameBackendService.h"
#include "game/Global/GlobalProperties.h"
#include "game/Scene/_Base/BaseGameSc.h"

namespace Vx {
namespace {
constexpr double kStripW = CssSize::Shop_ItemBaseWidth;
constexpr double kButtonGap = 40;
constexpr double kErrorHeight = 40;

// The clock of the running scene: the error band's time stops with it.
Ludora::LuScene* currentScene() {
    if (GlobalProperties::currentBaseGameSc) return GlobalProperties::currentBaseGameSc;
    // Without a game scene the framework's current scene supplies the clock; callers must allow
    // for null.
    return Ludora::LuLudora::scene();
}
}  // namespace

BestScoreButton::BestScoreButton(Ludora::IPackAssets* asset, std::string levelFullname)
    : _asset(asset),
      _levelFullname(std::move(levelFullname)),
      _spButton(std::make_shared<display::Sprite>()) {
    const auto uiCom = asset->GetTextureAtlas("UiCom");
    const auto circle = requireTexture(*uiCom, "Comp_Lu_ButtonBackButtonCircle");
    _btLeaderboard = std::make_shared<ButtonIco>([this] { onTap(Action::Leaderboard); },
                                                 requireTexture(*uiCom, "Ico_LeaderboardAndTrophee"), circle);
    _btAchievements = std::make_shared<ButtonIco>([this] { onTap(Action::Achievements); },
                                                  requireTexture(*uiCom, "Ico_Medal3"), circle);
    // The pair is centred in the strip as one block. With circles 60 wide the block takes 2 * 60 +
    // 40 = 160, and the second button starts 100 right of the first.
    const double rowW = 2 * circle->width() + kButtonGap;
    _btLeaderboard->setPosition((kStripW - rowW) / 2, 0);
    _btAchievements->setPosition(_btLeaderboard->x() + circle->width() + kButtonGap, 0);
    _spButton->addChild(_btLeaderboard);
    _spButton->addChild(_btAchievements);
    addChild(_spButton);

    _ErrorSprite = std::make_shared<TextFieldExt>(static_cast<int>(kStripW), static_cast<int>(kErrorHeight),
                                                  "Error your are not connected", "OpenSansBold", 15,
                                                  CssColor::Black, CssColor::Red);
    // The band is centred on the buttons' height, as it takes their place; a circle lower than 40
    // gives a negative y.
    _ErrorSprite->setY((circle->height() - kErrorHeight) / 2);
    _ErrorSprite->setVisible(false);
    addChild(_ErrorSprite);
}

void BestScoreButton::onTap(Action action) {
    // Tracking and sound come before the login check, so a tap that cannot open a board is counted
    // and heard too. Without a scene context only the tracking is dropped.
    if (SceneContext* context = CurrentSceneContext())
        GAnaliticsWrapper::TrackEventUI(*context,
                                        action == Action::Leaderboard ? "LeaderBoard" : "Achivements");
    PlayInterfaceSound(*_asset, InterfaceSound::In);
    // The tap ends here for a player who is not logged in. The action is not passed on, so this
    // code does not open the board once the login is done.
    if (!GameBackendService::IsLoged()) {
        signInOrShowError();
        return;
    }
    if (action == Action::Leaderboard) {
        // The sync is started ahead of the leaderboard and is not needed for the achievements
        // branch.
        Migration::MigrationServerBackendSync();
        GameBackendService::ShowLeaderBoardNativeUi(_levelFullname);
    } else {
        GameBackendService::ShowAchivementBoardNativeUi();
    }
}

void BestScoreButton::signInOrShowError() {
    auto probe = std::make_shared<OpAsyncIsConnected>();
    // Taken here and not in the constructor, where no shared pointer owns the object yet and the
    // weak reference would be empty.
    const std::weak_ptr<display::DisplayObject> alive = weak_from_this();
    // Captures nothing of the row, so it needs no check; the failure callback below uses `this`
    // and does.
    probe->succeeded.add([](const services::NoPayload&) { GameBackendService::LogIn(); });
    probe->failed.add([this, alive](const ComError&) {
        if (alive.lock()) displayError();
    });
    probe->call();
}

void BestScoreButton::displayError() {
    // Band and buttons share the same place, so the two visibilities are switched together, here
    // and in reverse when the time is up.
    _ErrorSprite->setVisible(true);
    _spButton->setVisible(false);
    // The tween has no target and serves as a plain timer: after kErrorSeconds its onComplete
    // brings the buttons back.
    _tweenScErroDisplayTime = std::make_shared<display::Tween>(nullptr, kErrorSeconds, "linear");
    const std::weak_ptr<display::DisplayObject> alive = weak_from_this();
    _tweenScErroDisplayTime->onComplete = [this, alive] {
        // The juggler can still hold the tween when the row has been destroyed; `this` must not be
        // used then.
        if (!alive.lock()) return;
        _ErrorSprite->setVisible(false);
        _spButton->setVisible(true);
    };
    // The time runs only once the tween is in a juggler, and onComplete is set before that.
    if (Ludora::LuScene* scene = currentScene()) scene->defaultJuggler().add(_tweenScErroDisplayTime);
}

}  // namespace Vx
