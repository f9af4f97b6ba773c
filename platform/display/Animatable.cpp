#include "platform/display/Animatable.h"

namespace display {

bool Tweenable::getTweenProperty(std::string_view, double&) const { return false; }
bool Tweenable::setTweenProperty(std::string_view, double) { return false; }

std::weak_ptr<const void> Tweenable::lifeToken() const {
    if (ended_) return {};
    if (!token_) token_ = std::make_shared<const char>('\0');
    return token_;
}

}  // namespace display
