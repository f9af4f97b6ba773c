/*
 * Hands out a coin gift on a click every 24 hours, and an extra one after an interstitial has been
 * watched. refresh chooses the look from the session's two dates and the ad state, while Update
 * rewrites the countdown and calls refresh when the time is up. OnGift shows its gift at once.
 * OnFreeGift stores the date and opens the ad, and the gift follows when the ad service reports
 * the dismissal.
 */
#include "game/Scene/Home/UcDailyGift.h"

#include <cmath>
#include <string>

#include "framework/Core/Asset/IAssetManager.h"
#include "framework/Debug/LuLogger.h"
#include "framework/LuTools/LuMath.h"
#include "game/Bll/Bll.h"
#include "game/Bll/Model/Player/Player.h"
#include "game/Com/Ui/ControlTheme/BorderTextField.h"
#include "game/Com/Ui/ControlTheme/CssColor.h"
#include "game/Com/Ui/ControlTheme/ThemeTextures.h"
#include "game/Com/Ui/Uc/Com/InterfaceFeedback.h"
#include "game/Com/Ui/Uca/Gift/UcaGift.h"
#include "game/Dal/Ads/AdMobIntestitialSwitch.h"
#include "game/Gll/ObjUtil/SceneList.h"
#include "game/Global/GlobalProperties.h"
#include "game/Scene/_Base/BaseGameSc.h"
#include "platform/display/Quad.h"
#include "platform/runtime/Clock.h"
#include "platform/services/Providers.h"

namespace Vx {
namespace {
// In the control's frame: the picture of the gift button spans x 32…152, y 0…120.
constexpr double kWaitX = 40, kWaitY = 64, kWaitW = 104, kWaitH = 50;
// The free gift box starts 2 units right of the picture and reaches x 242 and y 118, while the
// wait box ends at x 144 and so stays on the picture.
constexpr double kFreeX = 154, kFreeY = 40, kFreeW = 88, kFreeH = 78;
constexpr double kBoxAlpha = 0.85;

std::shared_ptr<display::TextField> boxText(double w, double h, std::string text, double size) {
    auto field =
        std::make_shared<BorderTextField>(w, h, std::move(text), "OpenSansBold", size, CssColor::Black, true);
    field->setAutoScale(true);
    return field;
}

std::shared_ptr<display::Quad> lightBox(double w, double h) {
    auto back = std::make_shared<display::Quad>(w, h, CssColor::White);
    back->setAlpha(kBoxAlpha);
    return back;
}

std::shared_ptr<services::AdService> adService() {
    return services::supported(services::Providers::ads());
}

// Dismissal events can concern other kinds of ad, which must not bring a gift. An event that is
// not an AdEvent fails the cast and counts as false.
bool isInterstitial(const runtime::Event& e) {
    auto* ad = dynamic_cast<const services::AdEvent*>(&e);
    return ad && ad->kind == services::AdKind::Interstitial;
}

// A missing date counts as time 0, so a player who has never taken the daily gift finds it ready.
double dateMs(const std::optional<Ludora::LuDate>& date) {
    return date ? date->time : 0;
}

// The fractions are cut off and the parts are not padded with zeros: 3,725,000 ms is 3725 seconds,
// a little over 62 minutes and 1 hour, and gives "1:2:5".
std::string countdownText(double remainingMs) {
    const double seconds = remainingMs / 1000, minutes = seconds / 60, hours = minutes / 60;
    const auto whole = [](double v, double modulo) {
        return std::to_string(static_cast<long>(std::fmod(v, modulo)));
    };
    return whole(hours, 24) + ":" + whole(minutes, 60) + ":" + whole(seconds, 60);
}
}  // namespace

UcDailyGift::UcDailyGift(Ludora::LuScene* scene, Ludora::IPackAssets* asset) : asset_(asset) {
    JoinSceneList(scene, this);
    BuildGiftAndWaitLooks();
    AdMobIntestitialSwitch::PreloadInterstitial();
    BuildFreeGiftBox();
    // The switch subscribed first, so IsReady is already set when this refresh runs.
    if (auto ads = adService()) {
        // A failed subscription costs just the refresh when an ad arrives; the daily gift does not
        // depend on the ad service.
        try {
            adEvents_.add(ads, services::ad_events::ReceivedAd, [this](runtime::Event&) { refresh(); });
        } catch (const std::exception&) {
        }
    }
    refresh();
}

// Creates the session on first use, so the callers can read and write the dates without a test.
// The reference points into the profile.
Session& UcDailyGift::session() {
    auto& profile = GlobalProperties::player->playerSavData;
    if (!profile.session) profile.session.emplace();
    return *profile.session;
}

void UcDailyGift::BuildGiftAndWaitLooks() {
    const auto home = asset_->GetTextureAtlas("UiHome");
    btGift = std::make_shared<ButtonTextureTitle>([this] { OnGift(); }, requireTexture(*home, "Bt_DailyGift"),
                                                  "Gift");
    addChild(btGift);
    waitLook = std::make_shared<display::Sprite>();
    // The wait look has its own copy of the gift button, with the same picture and caption, whose
    // click plays the lock sound and gives nothing.
    waitLook->addChild(
        std::make_shared<ButtonTextureTitle>([this] { PlayInterfaceSound(*asset_, InterfaceSound::Lock); },
                                             requireTexture(*home, "Bt_DailyGift"), "Gift"));
    auto box = std::make_shared<display::Sprite>();
    box->addChild(lightBox(kWaitW, kWaitH));
    box->addChild(boxText(kWaitW, kWaitH / 2, "Wait...", 20));
    countdown = boxText(kWaitW, kWaitH / 2, "", 15);
    countdown->setY(kWaitH / 2);
    box->addChild(countdown);
    box->setPosition(kWaitX, kWaitY);
    // Taps on the countdown box fall through to the locked gift button under it.
    box->setTouchable(false);
    waitLook->addChild(box);
    addChild(waitLook);
}

void UcDailyGift::BuildFreeGiftBox() {
    freeGiftBox = std::make_shared<display::Sprite>();
    freeGiftBox->addChild(lightBox(kFreeW, kFreeH));
    freeGiftBox->addChild(boxText(kFreeW, 30, "Or get free", 15));
    btFreeGift = std::make_shared<ButtonTexture>(
        [this] { OnFreeGift(); }, requireTexture(*asset_->GetTextureAtlas("UiCom"), "Bt_FreeCam"));
    btFreeGift->setScale(0.9);
    btFreeGift->setPosition((kFreeW - btFreeGift->width()) / 2, 32);
    freeGiftBox->addChild(btFreeGift);
    freeGiftBox->setPosition(kFreeX, kFreeY);
    // As a child of the wait look, the offer disappears with it whatever its own visibility flag
    // says.
    waitLook->addChild(freeGiftBox);
}

void UcDailyGift::refresh() {
    const double now = runtime::Clock::epochMilliseconds();
    // The period is inclusive: a gift taken at 10:00 is ready again at exactly 10:00 the next day,
    // 86,400,000 ms later.
    const bool ready = now - dateMs(session().lastDailyGiftDate) >= kPeriodMs;
    btGift->setVisible(ready);
    waitLook->setVisible(!ready);
    // Hidden beforehand, because RefreshFreeGiftBox returns early without touching the box when
    // there is no service or no loaded ad.
    freeGiftBox->setVisible(false);
    if (!ready) RefreshFreeGiftBox(now);
}

void UcDailyGift::RefreshFreeGiftBox(double now) {
    try {
        if (!adService() || !AdMobIntestitialSwitch::IsReady) return;
        const auto& last = session().lastDailyFreeGiftDate;
        // The extra gift has its own date and period, independent of the daily one; without a date
        // it is offered right away.
        freeGiftBox->setVisible(!last || now - last->time >= kPeriodMs);
    } catch (const std::exception& e) {
        freeGiftBox->setVisible(false);
        Ludora::LuLogger::LogError(e.what(), nullptr, "UcDailyGift");
    }
}

void UcDailyGift::Update() {
    if (!waitLook->visible()) return;
    const double remaining =
        dateMs(session().lastDailyGiftDate) + kPeriodMs - runtime::Clock::epochMilliseconds();
    // This is the same limit as in refresh, which then hides the wait look, so the next Update
    // returns at its first line.
    if (remaining <= 0) {
        refresh();
        return;
    }
    // Rewritten once a second only: a new text is laid out again.
    std::string text = countdownText(remaining);
    if (text != countdown->text()) countdown->setText(std::move(text));
}

void UcDailyGift::ShowGift(std::int32_t amount) {
    if (BaseGameSc* scene = GlobalProperties::currentBaseGameSc; scene && scene->ucGift)
        scene->ucGift->Appears(Reward{std::string(RewardType::Coins), amount});
}

void UcDailyGift::OnGift() {
    const auto level = static_cast<std::int32_t>(GlobalProperties::player->playerSavData.level);
    const Reward reward = GlobalProperties::bll->GetFreeCamCoin(level);
    // The amount varies by up to a fifth either way and loses its fraction: a reward of 100 with a
    // factor of 0.857 gives 85.
    ShowGift(static_cast<std::int32_t>(reward.nbReward * Ludora::LuMath::RandomRange(0.8, 1.2)));
    // The date must be set before refresh, which would otherwise still find the gift ready.
    session().lastDailyGiftDate = Ludora::LuDate{runtime::Clock::epochMilliseconds()};
    refresh();
    PlayInterfaceSound(*asset_, InterfaceSound::In);
}

void UcDailyGift::OnFreeGift() {
    try {
        auto ads = adService();
        // Asked again at the click, since the ad state can have changed after the box was shown.
        if (!ads || !AdMobIntestitialSwitch::IsReady) return;
        // Subscribes at the first use and only once, because a second listener would give two
        // gifts for one dismissal.
        if (!listensToDismissal_) {
            adEvents_.add(ads, services::ad_events::ScreenDismissed, [this](runtime::Event& e) {
                if (isInterstitial(e)) OnInterstitialDismissed();
            });
            listensToDismissal_ = true;
        }
        // Stored before the ad opens, so the refresh after the dismissal already finds the new
        // date and keeps the offer hidden.
        session().lastDailyFreeGiftDate = Ludora::LuDate{runtime::Clock::epochMilliseconds()};
        TrackSceneClick("GiftFree");
        AdMobIntestitialSwitch::ShowInterstitial();
        // The pack can pause sounds only if it is also an asset manager; otherwise the cast gives
        // null and the step is skipped.
        if (auto* sounds = dynamic_cast<Ludora::IAssetManager*>(asset_)) sounds->PauseAllSounds();
    } catch (const std::exception&) {
    }
}

void UcDailyGift::OnInterstitialDismissed() {
    const auto level = static_cast<std::int32_t>(GlobalProperties::player->playerSavData.level);
    // Unlike the daily gift, this one is the plain reward for the player's level, without the
    // random factor.
    ShowGift(GlobalProperties::bll->GetFreeCamCoin(level).nbReward);
    PlayInterfaceSound(*asset_, InterfaceSound::In);
    refresh();
    if (auto* sounds = dynamic_cast<Ludora::IAssetManager*>(asset_)) sounds->ResumeAllSounds();
}

void UcDailyGift::End() {
    adEvents_.clear();
    // Reset together with the subscriptions, so that a later OnFreeGift would subscribe to the
    // dismissal again.
    listensToDismissal_ = false;
}

}  // namespace Vx
