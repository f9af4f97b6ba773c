/*
 * Runs the timed continue offer. Appears picks the buttons from the coins and the ad state, and
 * the countdown starts only once the offer is in place. From there it leaves through the tween's
 * end, a purchase or a closed interstitial; the last two go through LeaveForTheGame, which resumes
 * the scene first. The buy and free handlers stop the countdown before anything else, so it cannot
 * remove the offer under them. The flag _countdownOn and the subscriptions in _adEvents are the
 * state these paths share.
 */
#include "game/Com/Ui/Uc/GameOver/UcaContinu.h"

#include "framework/Core/Asset/IAssetManager.h"
#include "framework/Core/LuLudora.h"
#include "game/Bll/Model/Player/Player.h"
#include "game/Com/Ui/ControlTheme/CssColor.h"
#include "game/Com/Ui/ControlTheme/ThemeTextures.h"
#include "game/Com/Ui/Uc/Com/InterfaceFeedback.h"
#include "game/Com/Ui/Uc/GameOver/GameOverText.h"
#include "game/Com/Ui/Uc/GameOver/UcGameOver.h"
#include "game/Com/Ui/Uca/Option/MenuPanel.h"
#include "game/Dal/Ads/AdMobBanner.h"
#include "game/Dal/Ads/AdMobIntestitialSwitch.h"
#include "game/Global/GlobalProperties.h"
#include "game/Scene/_Base/BaseGameSc.h"
#include "platform/services/Providers.h"

namespace Vx {
namespace {
constexpr double kBarHeight = 8;
constexpr double kTitleY = kBarHeight, kTitleHeight = 52;
constexpr double kRowY = 62;
constexpr double kPriceScale = 0.75;
constexpr double kPriceTuck = 22;  // of the tag's empty left end, behind the buy button
constexpr double kFreeGap = 10;
constexpr double kBackAlpha = 0.6;

// The callers test the result before using it, so a platform with no ad service simply gets no
// free button.
std::shared_ptr<services::AdService> adService() {
    return services::supported(services::Providers::ads());
}

// Filters on the ad kind, so that the closing of some other kind of ad does not continue the game.
bool isInterstitial(const runtime::Event& e) {
    auto* ad = dynamic_cast<const services::AdEvent*>(&e);
    return ad && ad->kind == services::AdKind::Interstitial;
}

// A cross-cast from the pack to the manager that can pause sounds. It gives null when the pack is
// not such a manager, and the callers then skip the pause or the resume.
Ludora::IAssetManager* sounds(Ludora::IPackAssets* pack) {
    return dynamic_cast<Ludora::IAssetManager*>(pack);
}
}  // namespace

// The profile must be loaded before this runs, because refresh() reads the player's coins.
UcaContinu::UcaContinu(Ludora::LuScene* scene, Ludora::IPackAssets* asset)
    : LuUcA(scene), spriteBt(std::make_shared<display::Sprite>()), _packAssets(asset) {
    quadBack = std::make_shared<display::Quad>(kWidth, kHeight, CssColor::White);
    quadBack->setAlpha(kBackAlpha);
    addChild(quadBack);
    _progressBarContinu =
        std::make_shared<ProgressBar2Quad>(100, CssColor::White, 0, CssColor::Green, kBarHeight, kWidth, 0);
    _progressBarContinu->setTouchable(false);
    addChild(_progressBarContinu);
    tfContinu = MakeGameOverText(kWidth, kTitleHeight, "Continu ?", "OpenSansBold", 40, CssColor::Black);
    tfContinu->setY(kTitleY);
    addChild(tfContinu);
    BuildButtons();
    spriteBt->setY(kRowY);
    addChild(spriteBt);
    // Has no target yet: StartCountdown binds it to the bar through reset().
    _tweenContinu_Time = std::make_shared<display::Tween>(nullptr, _ContinuTime);

    const double gameW = Ludora::LuLudora::gameWidth(), gameH = Ludora::LuLudora::gameHeight();
    const double x = (gameW - kWidth) / 2;
    // Centred, 12 above the bottom edge: with a game width of 800, x is (800 - 420) / 2 = 190. The
    // hidden place has the same x and sits just under the screen, so the offer moves vertically
    // only.
    DisplayProperties = {{"x", x}, {"y", gameH - kHeight - 12}};
    HideProperties = {{"x", x}, {"y", gameH}};
    TweenAnimationDelayAppear = kAppearDelay;
    refresh();
    SetHideProperties();
}

void UcaContinu::BuildButtons() {
    const auto uiCom = _packAssets->GetTextureAtlas("UiCom");
    btBuy = std::make_shared<ButtonTexture>([this] { OnBuy(); }, requireTexture(*uiCom, "Bt_ShopBuy"));
    btLocked =
        std::make_shared<ButtonTexture>([this] { OnLocked(); }, requireTexture(*uiCom, "Bt_ShopLocked"));
    btFreeCam = std::make_shared<ButtonTexture>([this] { OnFree(); }, requireTexture(*uiCom, "Bt_FreeCam"));
    ucPrice = std::make_shared<UcPrice>(_packAssets, kPrice);
    ucPrice->textField->setColor(CssColor::Black);
    ucPrice->setScale(kPriceScale);
    ucPrice->setTouchable(false);
}

// Rebuilds the row from scratch. Emptying it first leaves exactly one of btBuy and btLocked with a
// parent, which is how LayOutRow tells which one was chosen. The price goes in before the button,
// so the button covers the tag's empty end.
void UcaContinu::refresh() {
    spriteBt->removeChildren();
    const bool affordable = GlobalProperties::player->playerSavData.current_NbCoins >= kPrice;
    spriteBt->addChild(ucPrice);
    spriteBt->addChild(affordable ? btBuy : btLocked);
    spriteBt->addChild(btFreeCam);
    // Hidden unless the ad check succeeds; an exception from the ad side only costs the free
    // button, not the whole offer.
    btFreeCam->setVisible(false);
    try {
        if (adService() && AdMobIntestitialSwitch::IsReady) btFreeCam->setVisible(true);
    } catch (const std::exception&) {
        btFreeCam->setVisible(false);
    }
    LayOutRow();
}

// Places the button, the tag and the free button from left to right, then centres the used width.
// Example: a button 150 wide puts the price at 128; a tag 90 wide ends at 218, so the free button
// starts at 228. If that is 80 wide the row is 308 and its x is 56; with the free button hidden
// the row is 218 and its x is 101.
void UcaContinu::LayOutRow() {
    const ButtonTexture& chosen = btBuy->parent() ? *btBuy : *btLocked;
    const double buttonW = chosen.width();
    ucPrice->setPosition(buttonW - kPriceTuck, (chosen.height() - ucPrice->height()) / 2);
    const double priceRight = ucPrice->x() + ucPrice->width();
    btFreeCam->setPosition(priceRight + kFreeGap, 0);
    const double rowW = btFreeCam->visible() ? btFreeCam->x() + btFreeCam->width() : priceRight;
    spriteBt->setX((kWidth - rowW) / 2);
}

// Coins and ad readiness may have changed since the last showing, so the row is chosen again each
// time.
void UcaContinu::Appears(std::any data) {
    refresh();
    _progressBarContinu->setValue(100);
    LuUcA::Appears(std::move(data));
}

void UcaContinu::Appears_OnComplete(std::any data) {
    StartCountdown();
    LuUcA::Appears_OnComplete(std::move(data));
}

// Runs the bar to 0 over the full _ContinuTime. It does not refill the bar; Appears does that.
void UcaContinu::StartCountdown() {
    _tweenContinu_Time->reset(_progressBarContinu.get(), _ContinuTime, "linear").animate("value", 0);
    _tweenContinu_Time->onComplete = [this] {
        _countdownOn = false;
        Dissapears();
    };
    _countdownOn = true;
    addLuChild(_tweenContinu_Time);
}

// Taking the tween out of the scene keeps its onComplete from closing the offer later. The bar
// stays where it was.
void UcaContinu::StopCountdown() {
    _countdownOn = false;
    removeLuChild(_tweenContinu_Time);
}

bool UcaContinu::countsDown() const {
    return _countdownOn;
}

// The balance is not tested here: refresh() puts btBuy in the row only when the coins cover
// kPrice.
void UcaContinu::OnBuy() {
    StopCountdown();
    // A purchase made while a watched ad is still open continues the game once, not twice.
    _adEvents.clear();
    TrackSceneClick("ContinuBuy");
    AdMobBanner::HideBanner();
    LeaveForTheGame();
    GlobalProperties::player->SubStractCoins(kPrice);
    PlayInterfaceSound(*_packAssets, InterfaceSound::Buy);
}

// Only a sound: the countdown keeps running.
void UcaContinu::OnLocked() {
    PlayInterfaceSound(*_packAssets, InterfaceSound::Lock);
}

void UcaContinu::OnFree() {
    auto ads = adService();
    if (!ads) return;
    try {
        StopCountdown();
        AdMobBanner::HideBanner();
        TrackSceneClick("ContinuFree");
        AdMobIntestitialSwitch::ShowInterstitial();
        // One subscription is enough: a second tap while the first is held must not add another
        // handler, or one closing would continue the game twice.
        if (_adEvents.empty())
            _adEvents.add(ads, services::ad_events::ScreenDismissed, [this](runtime::Event& e) {
                if (isInterstitial(e)) onDissmisedIntestitialContinu();
            });
        if (auto* pack = sounds(_packAssets)) pack->PauseAllSounds();
    } catch (const std::exception&) {
        // Without the ad's close nothing would end the wait: the countdown goes on instead.
        _adEvents.clear();
        // Restarts only if it was stopped and the offer is still in place; an offer already
        // leaving must not get a new countdown.
        if (!_countdownOn && stateType() == Ludora::LuUcAStateType::appeared) StartCountdown();
    }
}

// Reached only by an interstitial's closing. Emptying _adEvents lets a later OnFree subscribe
// again.
void UcaContinu::onDissmisedIntestitialContinu() {
    LeaveForTheGame();
    if (auto* pack = sounds(_packAssets)) pack->ResumeAllSounds();
    _adEvents.clear();
}

// Common exit of the purchase and the watched ad. The game-over screen is hidden before its
// Dissapears, so its leaving is not seen over the resumed game. With no current scene only the
// offer itself goes.
void UcaContinu::LeaveForTheGame() {
    if (BaseGameSc* scene = GlobalProperties::currentBaseGameSc) {
        scene->Continu();
        if (scene->ucGameOver) {
            scene->ucGameOver->setVisible(false);
            scene->ucGameOver->Dissapears();
        }
    }
    _progressBarContinu->setValue(0);
    Dissapears();
}

}  // namespace Vx
