/*
 * Keeps one provider and two name-to-id maps in a single static State and forwards every static
 * call through it. Create picks the provider and Init fills the maps; they may run in either
 * order, but a call that names a leaderboard or achievement reaches the provider only after both.
 * Such calls pass through withMappedId, which swaps the internal name for the provider's id, while
 * the others pass through withProvider. Both helpers do nothing without a provider and run the
 * forwarded call under Guarded.
 */
#include "game/Dal/GameBackend/GameBackendService.h"

#include "game/Dal/Com/Guarded.h"
#include "game/Dal/GameBackend/GameCenterWapper.h"
#include "game/Dal/GameBackend/GooglePlayWrapper.h"
#include "platform/services/Providers.h"

namespace Vx {
namespace {
constexpr std::string_view kSource = "GameBackendService";

struct State {
    std::optional<std::string> providerType;
    std::unique_ptr<IGameBackendServiceWrapper> provider;
    GameBackendService::IdMap leaderboards, achievements;
};
// Built on first use, so callers do not depend on the order in which static objects are
// initialised.
State& state() {
    static State s;
    return s;
}

// Runs the call with the provider's id of the name; a name missing from the map sends nothing.
template <class F>
void withMappedId(const GameBackendService::IdMap& ids, std::string_view name, std::string_view kind,
                  F call) {
    IGameBackendServiceWrapper* provider = state().provider.get();
    // Tested before the lookup, so without a provider an unknown name is not logged either.
    if (!provider) return;
    Guarded(kSource, [&] {
        auto it = ids.find(name);
        if (it == ids.end()) {
            Ludora::LuLogger::LogError(
                "no provider id for the " + std::string(kind) + " " + std::string(name), nullptr, kSource);
            return;
        }
        // The id is passed as a reference into the map and is valid only while the maps are left
        // alone: a provider must not call back into Init or Reset before it has finished with it.
        call(*provider, it->second);
    });
}

template <class F>
void withProvider(F call) {
    if (IGameBackendServiceWrapper* provider = state().provider.get())
        Guarded(kSource, [&] { call(*provider); });
}
}  // namespace

void GameBackendService::Create(std::string_view providerType) {
    Guarded(kSource, [&] {
        State& s = state();
        s.providerType = std::string(providerType);
        // The former provider goes before the name is compared, so an unsupported name leaves no
        // provider instead of the old one. The name is recorded in either case, and the maps from
        // Init are kept.
        s.provider.reset();
        if (providerType == GameBackEndProviderType::GooglePlay)
            s.provider = std::make_unique<GooglePlayWrapper>(services::Providers::googlePlayGames());
        else if (providerType == GameBackEndProviderType::GameCenter)
            s.provider = std::make_unique<GameCenterWapper>(services::Providers::gameCenter());
        else
            Ludora::LuLogger::LogError("gameBackEndProviderType is not supported", nullptr, kSource);
        if (s.provider) s.provider->Create();
    });
}

// Replaces both maps whole; entries from an earlier Init are not merged in.
void GameBackendService::Init(IdMap leaderboardIds, IdMap achievementIds) {
    state().leaderboards = std::move(leaderboardIds);
    state().achievements = std::move(achievementIds);
}

void GameBackendService::LogIn() {
    withProvider([](IGameBackendServiceWrapper& p) { p.LogIn(); });
}

void GameBackendService::LogOut() {
    withProvider([](IGameBackendServiceWrapper& p) { p.LogOut(); });
}

bool GameBackendService::IsLoged() {
    // This value stands when there is no provider to ask.
    bool loged = false;
    withProvider([&](IGameBackendServiceWrapper& p) { loged = p.IsLoged(); });
    return loged;
}

// The int is widened to the double that the provider interface takes.
void GameBackendService::PostScore(std::string_view leaderboard, int score) {
    withMappedId(state().leaderboards, leaderboard, "leaderboard",
                 [score](auto& p, const std::string& id) { p.PostScore(id, static_cast<double>(score)); });
}

void GameBackendService::UnlockAchivement(std::string_view achievement) {
    withMappedId(state().achievements, achievement, "achievement",
                 [](auto& p, const std::string& id) { p.UnlockAchivement(id); });
}

void GameBackendService::ShowLeaderBoardNativeUi(std::string_view leaderboard) {
    withMappedId(state().leaderboards, leaderboard, "leaderboard",
                 [](auto& p, const std::string& id) { p.ShowLeaderBoardNativeUi(id); });
}

void GameBackendService::ShowAchivementBoardNativeUi() {
    withProvider([](IGameBackendServiceWrapper& p) { p.ShowAchivementBoardNativeUi(); });
}

const std::optional<std::string>& GameBackendService::gameBackEndProviderType() {
    return state().providerType;
}

// Destroys the provider without logging the player out. The State object itself is assigned over,
// so references from gameBackEndProviderType stay valid and then show none.
void GameBackendService::Reset() {
    state() = State{};
}

}  // namespace Vx
