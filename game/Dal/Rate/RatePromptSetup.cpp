/*
 * Configures the rating prompt and connects it to application activations and to the player's
 * answers. The listener handles live in one static record, which Start fills and Stop empties, so
 * the two can be called in turn any number of times. Without a supported prompt, Start returns
 * before changing anything.
 */
#include "game/Dal/Rate/RatePromptSetup.h"

#include <memory>
#include <vector>

#include "game/Dal/Analytics/GAnaliticsWrapper.h"
#include "game/Dal/Com/EventSubscriptions.h"
#include "game/Dal/Com/Guarded.h"
#include "platform/runtime/NativeStage.h"
#include "platform/services/Providers.h"

namespace Vx {
namespace {
struct Listening {
    EventSubscriptions answers;
    // 0 means that no activation listener is registered.
    runtime::ListenerId activation = 0;
};
Listening& listening() {
    static Listening l;
    return l;
}
}  // namespace

void RatePromptSetup::Start(std::string_view storeAppId) {
    auto prompt = services::supported(services::Providers::ratePrompt());
    if (!prompt) return;
    // Removes the listeners of an earlier Start; otherwise a second Start would send each answer
    // to analytics twice.
    Stop();
    services::RatePromptSettings settings{std::string(storeAppId),
                                          "Rate Volantrix",
                                          "Please rate Volantrix if you like it!",
                                          "Rate Now",
                                          "Ask Me Later",
                                          "Don't ask again",
                                          {5, 0, 0, 2}};
    prompt->create(settings);
    // The application's listener holds the prompt weakly, so it does not keep it alive; once the
    // prompt is gone an activation does nothing.
    std::weak_ptr<services::RatePrompt> weak = prompt;
    listening().activation = runtime::NativeApplication::instance().addEventListener(
        runtime::events::Activate, [weak](runtime::Event&) {
            if (auto p = weak.lock()) Guarded("RatePrompt", [&] { p->applicationLaunched(); });
        });
    // Each listener captures its own copy of the pointer and so reports the event it was added
    // for.
    for (const char* answer : {services::rate_events::RateSelected, services::rate_events::LaterSelected,
                               services::rate_events::NeverSelected})
        listening().answers.add(prompt, answer,
                                [answer](runtime::Event&) { GAnaliticsWrapper::TrackEventRate(answer); });
    prompt->setAutoPrompt(false);
}

void RatePromptSetup::Stop() {
    listening().answers.clear();
    // Skipped when nothing is registered, which makes Stop harmless before Start or when repeated.
    if (listening().activation)
        runtime::NativeApplication::instance().removeEventListener(runtime::events::Activate,
                                                                   listening().activation);
    listening().activation = 0;
}

}  // namespace Vx
