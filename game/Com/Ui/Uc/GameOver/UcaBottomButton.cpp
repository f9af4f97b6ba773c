/*
 * Builds the row of five buttons under the game-over screen and ties the end-of-game work to its
 * movement. Appears decides on an interstitial before the row moves; Appears_OnComplete unlocks
 * achievements and saves once it stands; Dissapears_OnComplete takes the banner away. The buttons
 * act on the running scene or on the game services. The row is not hidden by the game-over panel's
 * own Dissapears, so leaving through Retry has to hide both.
 */
#include "game/Com/Ui/Uc/GameOver/UcaBottomButton.h"

#include <string>

#include "framework/Core/Asset/IAssetManager.h"
#include "framework/Core/LuLudora.h"
#include "framework/Debug/LuLogger.h"
#include "game/Bll/Bll.h"
#include "game/Bll/Model/Player/Migration.h"
#include "game/Bll/Model/Player/Player.h"
#include "game/Bll/Model/Player/PlayerEventType.h"
#include "game/Com/Ui/ControlTheme/ThemeTextures.h"
#include "game/Com/Ui/Uc/Com/InterfaceFeedback.h"
#include "game/Com/Ui/Uc/GameOver/UcGameOver.h"
#include "game/Com/Ui/Uca/Option/MenuPanel.h"
#include "game/Com/Ui/Uca/Shop/UcaShop.h"
#include "game/Dal/Ads/AdMobBanner.h"
#include "game/Dal/Ads/AdMobIntestitialSwitch.h"
#include "game/Dal/Analytics/GAnaliticsWrapper.h"
#include "game/Dal/Com/OpAsyncIsConnected.h"
#include "game/Dal/GameBackend/GameBackendService.h"
#include "game/Global/GlobalConf.h"
#include "game/Global/GlobalProperties.h"
#include "game/Scene/Home/HomeSc.h"
#include "game/Scene/_Base/BaseGameSc.h"
#include "platform/runtime/MainQueue.h"
#include "platform/services/Providers.h"

namespace Vx {
namespace {
constexpr std::string_view kSource = "UcaBottomButton";
constexpr double kBottomMargin = 16;

// An event that is no AdEvent gives a null cast and counts as not an interstitial.
bool isInterstitial(const runtime::Event& e) {
    auto* ad = dynamic_cast<const services::AdEvent*>(&e);
    return ad && ad->kind == services::AdKind::Interstitial;
}

// Runs `action` at the next interstitial event of that type, once. The ad service outlives every
// scene, so the action holds only what lives as long: the game's pack.
void OnNextInterstitial(const std::shared_ptr<services::AdService>& ads, const char* type,
                        std::function<void()> action) {
    // The listener needs its own id to remove itself, but the id is known only once it has been
    // added. The shared cell lets the closure read the value written afterwards.
    auto id = std::make_shared<runtime::ListenerId>(0);
    // The service stores the listener, so a shared pointer inside it would keep the service alive
    // through itself.
    const std::weak_ptr<services::AdService> source = ads;
    *id = ads->addEventListener(type, [source, id, type, action](runtime::Event& e) {
        // Events of other ad kinds leave the listener in place, still waiting for its
        // interstitial.
        if (!isInterstitial(e)) return;
        const auto run = action;  // the listener goes with its removal
        if (auto a = source.lock()) a->removeEventListener(type, *id);
        run();
    });
}

// Gives null when there is no Bll or its pack is not an IAssetManager; the callers test for it.
std::shared_ptr<Ludora::IAssetManager> gameSounds() {
    return GlobalProperties::bll
               ? std::dynamic_pointer_cast<Ludora::IAssetManager>(GlobalProperties::bll->assetGame())
               : nullptr;
}
}  // namespace

UcaBottomButton::UcaBottomButton(Ludora::LuScene* scene, Ludora::IPackAssets* asset)
    : LuUcA(scene), _packAsset(asset) {
    // The buttons must exist before the row is measured: width() and height() below come from
    // them, and both places are computed from these sizes.
    BuildButtons();
    const double gameH = Ludora::LuLudora::gameHeight();
    const double rowW = width(), rowH = height();
    const double x = (Ludora::LuLudora::gameWidth() - rowW) / 2;
    DisplayProperties = {{"x", x}, {"y", gameH - rowH - kBottomMargin}};
    // At y = gameH the top of the row touches the bottom edge, so the hidden row lies wholly below
    // the screen.
    HideProperties = {{"x", x}, {"y", gameH}};
    SetHideProperties();
}

void UcaBottomButton::BuildButtons() {
    const auto uiCom = _packAsset->GetTextureAtlas("UiCom");
    const auto circle = requireTexture(*uiCom, "Comp_Lu_ButtonBackButtonCircle");
    const auto make = [&](std::string_view icon, std::function<void()> command) {
        auto button = std::make_shared<ButtonIco>(std::move(command), requireTexture(*uiCom, icon), circle);
        addChild(button);
        return button;
    };
    btLeaderBoard = make("Ico_LeaderboardAndTrophee", [this] { OnGameService(true); });
    btAchivements = make("Ico_Medal3", [this] { OnGameService(false); });
    btShop = make("Ico_Shop", [this] { OnShop(); });
    btHome = make("Ico_MainMenu", [this] { OnHome(); });
    btRetry = make("Ico_Retry", [this] { OnRetry(); });
    // Each gap is the space before the button of the same index. With circles of width w the
    // buttons stand at 0, w + kGap, 2w + kGap + kShopGap and so on, which sets the shop in the
    // middle apart from the pairs beside it. Both arrays must keep the same length and order.
    const double gaps[] = {0, kGap, kShopGap, kShopGap, kGap};
    double x = 0;
    const std::shared_ptr<ButtonIco> row[] = {btLeaderBoard, btAchivements, btShop, btHome, btRetry};
    for (std::size_t i = 0; i < std::size(row); ++i) {
        x += gaps[i];
        row[i]->setPosition(x, 0);
        x += circle->width();
    }
}

void UcaBottomButton::Appears(std::any data) {
    ManageCadenceInterstitial();
    LuUcA::Appears(std::move(data));
}

// Runs at each appearance of the row. Without a continue, OnOfferGone has called refreshAnim just
// before, so a game with a party has already gone through updateLevelData when the count is read
// here. An exception is logged and the row still appears.
void UcaBottomButton::ManageCadenceInterstitial() {
    try {
        const std::int32_t played = GlobalProperties::player->getSuvivalGlobalLevelData().Total_NbGamePlayed;
        Ludora::LuLogger::LogInfo("modulo ads : nb " + std::to_string(played), nullptr, kSource);
        const BaseGameSc* scene = GlobalProperties::currentBaseGameSc;
        const bool continued = scene && scene->continuIsUsed;
        const bool longGame = scene && scene->currentSceneCounter.TimePlayed > kLongGameMs;
        // Two ways lead on: a count divisible by the modulo, or a long game that was not
        // continued. If the modulo were 3, game 6 would pass, while game 7 would pass only when
        // TimePlayed is above kLongGameMs.
        if (played % GlobalConf::MODULO_ADMOB_INTERSTITIAL_BY_PLAYED_PARTY != 0 && !(longGame && !continued))
            return;
        auto ads = services::supported(services::Providers::ads());
        // Three cases end here: no supported ad service, the gift switch being on, or a continued
        // game. A continued game therefore shows no interstitial even when its count is divisible.
        if (!ads || AdMobIntestitialSwitch::IsGiftSupported || continued) {
            Ludora::LuLogger::LogWarning("modulo ads : no ads because gift supported ", nullptr, kSource);
            return;
        }
        AdMobIntestitialSwitch::ShowInterstitial();
        GAnaliticsWrapper::TrackView("Interstital_AdMob");
        // The sounds pause when the ad is really on screen, not when it is asked for, and resume
        // when it is dismissed. Both actions look the pack up again and capture nothing of this
        // row, which may be gone by then.
        OnNextInterstitial(ads, services::ad_events::ScreenPresented, [] {
            AdMobBanner::HideBanner();
            if (auto pack = gameSounds()) pack->PauseAllSounds();
        });
        OnNextInterstitial(ads, services::ad_events::ScreenDismissed, [] {
            if (auto pack = gameSounds()) pack->ResumeAllSounds();
        });
    } catch (const std::exception& e) {
        Ludora::LuLogger::LogError(std::string("modulo ads : bad ") + e.what(), nullptr, kSource);
    }
}

void UcaBottomButton::Appears_OnComplete(std::any data) {
    LuUcA::Appears_OnComplete(std::move(data));
    // Unlocking comes before the save, so what it changes in the profile is written too. The coins
    // event follows outside the try block, so its listeners hear it even after a failed write.
    GlobalProperties::player->manageAchivementUnlock();
    // The row stands and its buttons work even when the file cannot be written.
    try {
        GlobalProperties::bll->SavPlayerdata_Local();
    } catch (const std::exception& e) {
        Ludora::LuLogger::LogError(std::string("SavPlayerdata_Local : ") + e.what(), nullptr, kSource);
    }
    GlobalProperties::player->objEvtDispatcher.dispatchEventWith(PlayerEventType::OnCoinsValueChanged);
    runtime::requestGarbageCollection();
}

void UcaBottomButton::Dissapears_OnComplete(std::any data) {
    // The banner shown by UcGameOver::Appears stays until the row has finished leaving.
    AdMobBanner::HideBanner();
    LuUcA::Dissapears_OnComplete(std::move(data));
}

void UcaBottomButton::OnRetry() {
    TrackSceneClick("Retry");
    BaseGameSc* scene = GlobalProperties::currentBaseGameSc;
    // The panel and the row start leaving before Restart, so the scene restarts with both on their
    // way out.
    if (scene && scene->ucGameOver) scene->ucGameOver->Dissapears();
    Dissapears();
    if (scene) scene->Restart();
    PlayInterfaceSound(*_packAsset, InterfaceSound::In);
}

void UcaBottomButton::OnShop() {
    TrackSceneClick("Shop");
    if (BaseGameSc* scene = GlobalProperties::currentBaseGameSc; scene && scene->ucShop)
        scene->luUcaManagerOneOfAllVisible.doApparition(*scene->ucShop);
    PlayInterfaceSound(*_packAsset, InterfaceSound::In);
}

void UcaBottomButton::OnHome() {
    TrackSceneClick("Home");
    // This scene ends inside the change: only the pack, which outlives it, is used afterwards.
    Ludora::IPackAssets* pack = _packAsset;
    Ludora::LuLudora::setScene(std::make_shared<HomeSc>());
    PlayInterfaceSound(*pack, InterfaceSound::In);
}

void UcaBottomButton::OnGameService(bool leaderboard) {
    TrackSceneClick(leaderboard ? "LeaderBoard" : "Achivements");
    PlayInterfaceSound(*_packAsset, InterfaceSound::In);
    // Without a login the press opens no board: it checks the connection and, if that succeeds,
    // starts the login. The board needs another press afterwards. The callback captures nothing,
    // so it does not depend on this row.
    if (!GameBackendService::IsLoged()) {
        auto probe = std::make_shared<OpAsyncIsConnected>();
        probe->succeeded.add([](const services::NoPayload&) { GameBackendService::LogIn(); });
        probe->call();
        return;
    }
    if (!leaderboard) {
        GameBackendService::ShowAchivementBoardNativeUi();
        return;
    }
    // Only the leaderboard path syncs, and it does so before the board is requested.
    Migration::MigrationServerBackendSync();
    const SceneContext* context = CurrentSceneContext();
    // The board is chosen by the party's full name, so a scene without a party opens none.
    if (context && context->gamePartyContext)
        GameBackendService::ShowLeaderBoardNativeUi(context->gamePartyContext->GetFullName());
}

}  // namespace Vx
