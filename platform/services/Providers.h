#pragma once
// Where the game finds the platform's services. A desktop build installs none; a platform back end
// (or a test) installs its providers at start-up. Shared ownership, so that an operation that runs
// keeps its service alive even if another one is installed meanwhile.
#include <memory>

#include "platform/services/Ads.h"
#include "platform/services/Analytics.h"
#include "platform/services/GameServices.h"
#include "platform/services/RatePrompt.h"
#include "platform/services/SocialNetwork.h"

namespace services {

class Providers {
  public:
    static std::shared_ptr<AdService> ads();
    static std::shared_ptr<GooglePlayGames> googlePlayGames();
    static std::shared_ptr<GameCenter> gameCenter();
    static std::shared_ptr<AnalyticsService> analytics();
    static std::shared_ptr<SocialNetwork> socialNetwork();
    static std::shared_ptr<RatePrompt> ratePrompt();

    static void install(std::shared_ptr<AdService> p);
    static void install(std::shared_ptr<GooglePlayGames> p);
    static void install(std::shared_ptr<GameCenter> p);
    static void install(std::shared_ptr<AnalyticsService> p);
    static void install(std::shared_ptr<SocialNetwork> p);
    static void install(std::shared_ptr<RatePrompt> p);
    // Back to no provider at all, as on desktop.
    static void clear();
};

// The provider when it exists and reports support, else null.
template <class Service>
std::shared_ptr<Service> supported(std::shared_ptr<Service> provider) {
    return provider && provider->isSupported() ? provider : nullptr;
}

}  // namespace services
