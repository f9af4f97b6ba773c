/*
 * Subscribes to the three possible login answers, starts the login, and ends the operation on
 * whichever answer comes first. Each ending drops all three subscriptions before it reports the
 * result.
 */
#include "game/Dal/Social/OpAsyncFbAuthenticate.h"

#include "framework/Debug/LuLogger.h"
#include "game/Dal/Social/SocialEvents.h"
#include "platform/services/Providers.h"

namespace Vx {
namespace ev = services::social_events;

void OpAsyncFbAuthenticate::run() {
    auto social = services::Providers::socialNetwork();
    if (!social) return fail(ComError(ComError::FB_LOGIN_FAILED));
    try {
        if (social->isFacebookAuthenticated()) return succeed();
        // Added before login is called, so that an answer arriving during that call is not missed.
        waiting_.add(social, ev::LoggedIn, [this](runtime::Event& e) { answered(e, {}); });
        waiting_.add(social, ev::LoginCanceled,
                     [this](runtime::Event& e) { answered(e, ComError::FB_LOGIN_CANCELED); });
        waiting_.add(social, ev::LoginFailed,
                     [this](runtime::Event& e) { answered(e, ComError::FB_LOGIN_FAILED); });
        social->login(permissions_);
    } catch (const std::exception& e) {
        // Dropped before failing, so that a late answer cannot end the operation a second time.
        waiting_.clear();
        Ludora::LuLogger::LogError(e.what(), nullptr, "OpAsyncFbAuthenticate");
        fail(ComError(ComError::FB_LOGIN_FAILED));
    }
}

// An empty failure means success; otherwise it is the error code, sent with what KeepSocialEvent
// makes of the event.
void OpAsyncFbAuthenticate::answered(runtime::Event& e, std::string_view failure) {
    waiting_.clear();
    if (failure.empty())
        succeed();
    else
        fail(ComError(failure, KeepSocialEvent(e)));
}

}  // namespace Vx
