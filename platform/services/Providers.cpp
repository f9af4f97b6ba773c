/*
 * Keeps one process-wide record with a shared pointer for each kind of service. The install
 * overloads, picked by the pointer's type, replace a slot, the getters copy it out, and clearing
 * resets the whole record. A slot that was not filled reads as null, so callers test before use.
 */
#include "platform/services/Providers.h"

namespace services {
namespace {
struct Installed {
    std::shared_ptr<AdService> ads;
    std::shared_ptr<GooglePlayGames> googlePlayGames;
    std::shared_ptr<GameCenter> gameCenter;
    std::shared_ptr<AnalyticsService> analytics;
    std::shared_ptr<SocialNetwork> socialNetwork;
    std::shared_ptr<RatePrompt> ratePrompt;
};
// Built on first use, so installing works even from another file's static initialisation.
Installed& installed() {
    static Installed all;
    return all;
}
}  // namespace

std::shared_ptr<AdService> Providers::ads() {
    return installed().ads;
}
std::shared_ptr<GooglePlayGames> Providers::googlePlayGames() {
    return installed().googlePlayGames;
}
std::shared_ptr<GameCenter> Providers::gameCenter() {
    return installed().gameCenter;
}
std::shared_ptr<AnalyticsService> Providers::analytics() {
    return installed().analytics;
}
std::shared_ptr<SocialNetwork> Providers::socialNetwork() {
    return installed().socialNetwork;
}
std::shared_ptr<RatePrompt> Providers::ratePrompt() {
    return installed().ratePrompt;
}

// Replaces the earlier provider; passing null empties the slot.
void Providers::install(std::shared_ptr<AdService> p) {
    installed().ads = std::move(p);
}
void Providers::install(std::shared_ptr<GooglePlayGames> p) {
    installed().googlePlayGames = std::move(p);
}
void Providers::install(std::shared_ptr<GameCenter> p) {
    installed().gameCenter = std::move(p);
}
void Providers::install(std::shared_ptr<AnalyticsService> p) {
    installed().analytics = std::move(p);
}
void Providers::install(std::shared_ptr<SocialNetwork> p) {
    installed().socialNetwork = std::move(p);
}
void Providers::install(std::shared_ptr<RatePrompt> p) {
    installed().ratePrompt = std::move(p);
}
void Providers::clear() {
    // Drops only the record's own references: a caller still holding a provider keeps it alive.
    installed() = Installed{};
}

}  // namespace services
