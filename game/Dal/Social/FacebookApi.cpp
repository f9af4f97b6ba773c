/*
 * Runs the social service's set-up and records how far it got in a static State that the getters
 * read. Init returns quietly when the service or its Facebook support is absent, leaving the State
 * unchanged.
 */
#include "game/Dal/Social/FacebookApi.h"

#include "game/Dal/Com/Guarded.h"
#include "platform/services/Providers.h"

namespace Vx {
namespace {
constexpr std::string_view kSource = "FacebookApi";
struct State {
    bool initialised = false;
    std::optional<std::string> permissions;
};
State& state() {
    static State s;
    return s;
}
}  // namespace

void FacebookApi::Init(std::string_view appId, std::string_view readPermissions) {
    Guarded(
        kSource,
        [&] {
            auto social = services::supported(services::Providers::socialNetwork());
            if (!social) return;
            social->create();
            if (!social->isFacebookSupported()) return;
            // Stored before initFacebook, so if that call throws, the permissions are kept while
            // the flag is not set by this run.
            state().permissions = std::string(readPermissions);
            social->initFacebook(std::string(appId));
            state().initialised = true;
            Ludora::LuLogger::LogInfo("Facebook isInitialised", nullptr, kSource);
        },
        GuardLog::Warning);
}

bool FacebookApi::isInitialised() {
    return state().initialised;
}
const std::optional<std::string>& FacebookApi::fbPermissions() {
    return state().permissions;
}
// Clears only the local record; the social service is not told.
void FacebookApi::Reset() {
    state() = State{};
}

}  // namespace Vx
