#pragma once
// The four events of an animated UI component; each carries the data of the Appears or
// Dissapears call that caused it. The component dispatches them bubbling.
#include <any>
#include <string>

#include "platform/runtime/Event.h"

namespace Ludora {

class LuUcAEvent : public runtime::Event {
  public:
    static constexpr const char* ON_APPEAR_START = "ON_APPEAR_START";
    static constexpr const char* ON_APPEAR_COMPLETE = "ON_APPEAR_COMPLETE";
    static constexpr const char* ON_DISSAPEAR_START = "ON_DISSAPEAR_START";
    static constexpr const char* ON_DISSAPEAR_COMPLETE = "ON_DISSAPEAR_COMPLETE";

    explicit LuUcAEvent(std::string type, bool bubbles = false, std::any data = {})
        : runtime::Event(std::move(type), bubbles, false, std::move(data)) {}
};

}  // namespace Ludora
