/*
 * Shows and hides a banner ad through the platform's ads provider; both calls run inside Guarded
 * and do nothing when no supported provider is found.
 */
#include "game/Dal/Ads/AdMobBanner.h"

#include "game/Dal/Com/Guarded.h"
#include "platform/services/Providers.h"

namespace Vx {
namespace {
constexpr std::string_view kSource = "AdMobBanner";
}

void AdMobBanner::ShowBanner() {
    Guarded(
        kSource,
        [] {
            auto ads = services::supported(services::Providers::ads());
            if (!ads) return;
            ads->showBanner("BANNER", "LEFT", "BOTTOM");
            // Undoes an earlier HideBanner, which only turns visibility off.
            ads->setBannerVisible(true);
            Ludora::LuLogger::LogInfo("ShowBanner", nullptr, kSource);
        },
        GuardLog::Error, "ShowBanner : ");
}

void AdMobBanner::HideBanner() {
    Guarded(
        kSource,
        [] {
            if (auto ads = services::supported(services::Providers::ads())) ads->setBannerVisible(false);
        },
        GuardLog::None);
}

}  // namespace Vx
