#pragma once
// The platform's rating prompt: asks the player to rate the game once its own launch and day
// conditions are met. Its answers are events. Operations may throw std::exception.
#include <string>

#include "platform/runtime/Event.h"

namespace services {

namespace rate_events {
inline constexpr const char* RateSelected = "RATE_SELECTED";
inline constexpr const char* LaterSelected = "LATER_SELECTED";
inline constexpr const char* NeverSelected = "NEVER_SELECTED";
}  // namespace rate_events

struct RatePromptSettings {
    std::string storeAppId;
    std::string title, message;
    std::string rateLabel, laterLabel, neverLabel;
    // The service's own four prompting thresholds, in its order.
    int thresholds[4] = {0, 0, 0, 0};
};

class RatePrompt : public runtime::EventDispatcher {
  public:
    virtual bool isSupported() const = 0;
    virtual void create(const RatePromptSettings& settings) = 0;
    virtual void applicationLaunched() = 0;
    virtual void setAutoPrompt(bool enabled) = 0;
    virtual bool conditionsMet() const = 0;
    virtual void prompt(const std::string& title, const std::string& message) = 0;
    virtual void openRatingPage() = 0;
    virtual void resetConditions() = 0;
};

}  // namespace services
