#pragma once
// Sets the platform's rating prompt up at start-up, where there is one: the game's texts and
// thresholds, every later activation of the application reported as a launch, each answer sent to
// analytics, and no automatic prompting (the home scene shows the prompt itself). Errors of the
// set-up reach the caller; later ones are logged.
#include <string_view>

namespace Vx {

class RatePromptSetup {
  public:
    static void Start(std::string_view storeAppId);
    // Removes the listeners Start added (tests, a back end that restarts).
    static void Stop();
};

}  // namespace Vx
