/*
 * Drives the interstitial ads from the console buttons. Each action looks the service up again and
 * gives up with a trace line when it is not supported. Calls that load or show an ad run inside
 * Guarded, so that a refusal ends in the log.
 */
#include "game/SceneTest/AdMobSc.h"

#include <string>

#include "framework/Debug/LuConsole.h"
#include "game/Dal/Com/Guarded.h"
#include "game/Global/GlobalConf.h"
#include "platform/services/Providers.h"

namespace Vx {

void AdMobSc::LoadInterstitial(bool showOnArrival) {
    auto ads = services::supported(services::Providers::ads());
    if (!ads) {
        Ludora::LuConsole::Trace("AdMob bad");
        return;
    }
    Ludora::LuConsole::Trace("AdMob ok");
    // The service refuses a load while one is pending: that is logged and the scene carries on.
    Guarded(
        kQualifiedName,
        [&] {
            ads->loadInterstitial(std::string(GlobalConf::ANDROID_ADMOB_INTERSTITIAL_ID),
                                  std::string(GlobalConf::IOS_ADMOB_INTERSTITIAL_ID), showOnArrival);
        },
        GuardLog::Error, "loadInterstitial : ");
}

void AdMobSc::Test02() {
    auto ads = services::supported(services::Providers::ads());
    // The null test has to come first, since readiness is asked of the service itself.
    if (!ads || !ads->isInterstitialReady()) {
        Ludora::LuConsole::Trace("AdMob nor");
        return;
    }
    Guarded(
        kQualifiedName, [&] { ads->showPendingInterstitial(); }, GuardLog::Error,
        "showPendingInterstitial : ");
    // Written after the guarded call whatever its outcome, so it does not prove an ad was shown.
    Ludora::LuConsole::Trace("AdMob red");
}

}  // namespace Vx
