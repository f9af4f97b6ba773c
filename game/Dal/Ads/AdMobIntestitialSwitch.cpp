/*
 * Carries one interstitial from preload to show: a preload subscribes two handlers to the ad
 * service and starts the load, and whichever handler gets the answer removes both again. Success
 * raises IsReady, which a later show consumes. The unit ids, the subscribed service and the
 * listener ids share one function-local state, so the unit ids have to be set before a preload
 * reads them.
 */
#include "game/Dal/Ads/AdMobIntestitialSwitch.h"

#include <memory>

#include "game/Dal/Analytics/GAnaliticsWrapper.h"
#include "game/Dal/Com/Guarded.h"
#include "platform/services/Providers.h"

namespace Vx {
namespace {
constexpr std::string_view kSource = "AdMobIntestitialSwitch";

// The two listener ids are used only while subscribed is set.
struct State {
    std::string androidId, androidGiftId, iosId, iosGiftId;
    // The service the handlers are subscribed to, and their ids there.
    std::shared_ptr<services::AdService> subscribed;
    runtime::ListenerId received = 0, failed = 0;
};
State& state() {
    static State s;
    return s;
}

// Can be called with no subscription, as a first subscribe does; then it only clears fields that
// are already empty.
void unsubscribe() {
    State& s = state();
    if (s.subscribed) {
        s.subscribed->removeEventListener(services::ad_events::ReceivedAd, s.received);
        s.subscribed->removeEventListener(services::ad_events::FailedToReceiveAd, s.failed);
    }
    s.subscribed.reset();
    s.received = s.failed = 0;
}

// The cast yields null for an event of another class; both handlers then return still subscribed
// and go on waiting for their own answer.
const services::AdEvent* interstitialEvent(const runtime::Event& e) {
    auto* ad = dynamic_cast<const services::AdEvent*>(&e);
    return ad && ad->kind == services::AdKind::Interstitial ? ad : nullptr;
}

void onReceived(runtime::Event& e) {
    if (!interstitialEvent(e)) return;
    Guarded(kSource, [] {
        // Set before the calls that could throw: Guarded swallows their exception, and the ad
        // still counts as ready.
        AdMobIntestitialSwitch::IsReady = true;
        unsubscribe();
        Ludora::LuLogger::LogInfo("onReceiveAd_NORMAL", nullptr, kSource);
        GAnaliticsWrapper::TrackEventAds("AdMob", "InterstialNormal", "RecievedOk");
    });
}

void onFailed(runtime::Event& e) {
    const services::AdEvent* ad = interstitialEvent(e);
    if (!ad) return;
    Guarded(kSource, [&] {
        Ludora::LuLogger::LogError("onFailedReceiveAd_NORMAL : " + ad->errorText, nullptr, kSource);
        unsubscribe();
        GAnaliticsWrapper::TrackEventAds("AdMob", "InterstialNormal", "RecievedFailed");
    });
}

void subscribe(const std::shared_ptr<services::AdService>& ads) {
    State& s = state();
    if (s.subscribed == ads) return;  // one subscription, however often it is asked for
    unsubscribe();
    s.subscribed = ads;
    s.received = ads->addEventListener(services::ad_events::ReceivedAd, onReceived);
    s.failed = ads->addEventListener(services::ad_events::FailedToReceiveAd, onFailed);
}
}  // namespace

void AdMobIntestitialSwitch::InitInterstitial(std::string_view androidUnitId,
                                              std::string_view androidGiftUnitId, std::string_view iosUnitId,
                                              std::string_view iosGiftUnitId) {
    State& s = state();
    s.androidId = androidUnitId;
    s.androidGiftId = androidGiftUnitId;
    s.iosId = iosUnitId;
    s.iosGiftId = iosGiftUnitId;
    IsGiftSupported = false;
}

void AdMobIntestitialSwitch::PreloadInterstitial() {
    auto ads = services::supported(services::Providers::ads());
    if (!ads) return;
    // Done before the load starts, so an answer that comes during the call is not missed.
    subscribe(ads);
    try {
        ads->loadInterstitial(state().androidId, state().iosId, false);
    } catch (const std::exception& e) {
        // A pending load keeps the handlers: they answer that earlier load.
        if (e.what() != kPendingLoadMessage) unsubscribe();
        Ludora::LuLogger::LogError(std::string("PreloadInterstitial : ") + e.what(), nullptr, kSource);
    }
}

void AdMobIntestitialSwitch::ShowInterstitial() {
    Guarded(kSource, [] {
        if (!IsReady) return;
        // Cleared before the call, so one received ad is asked for at most once, even when the
        // service throws.
        IsReady = false;
        if (auto ads = services::Providers::ads()) ads->showPendingInterstitial();
    });
}

void AdMobIntestitialSwitch::Reset() {
    unsubscribe();
    state() = State{};
    IsReady = false;
    IsGiftSupported = false;
}

}  // namespace Vx
