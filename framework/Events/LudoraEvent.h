#pragma once
// The framework's events: readiness of the backstage and of the whole framework (on the native
// stage) and the two finished steps a scene raises for the backstage.
#include <any>
#include <string>

#include "platform/runtime/Event.h"

namespace Ludora {

class LudoraEvent : public runtime::Event {
public:
    static constexpr const char* ON_BACKSTAGE_IS_READY = "onBackstageIsReady";
    static constexpr const char* ON_LUDORA_IS_READY = "onLudoraIsReady";
    static constexpr const char* ON_LUSCENE_PREINIT_ASYNC_FINISHED = "ON_LUSCENE_PREINIT_ASYNC_FINISHED";
    static constexpr const char* ON_LUSCENE_PREEND_ASYNC_FINISHED = "ON_LUSCENE_PREEND_ASYNC_FINISHED";

    explicit LudoraEvent(std::string type, bool bubbles = false, bool cancelable = false, std::any data = {})
        : runtime::Event(std::move(type), bubbles, cancelable, std::move(data)) {}

    // A copy keeps type, bubbles and cancelable, not the data.
    LudoraEvent clone() const { return LudoraEvent(type(), bubbles(), cancelable()); }
    std::string toString() const override {
        return formatToString("LudoraEvent", {"type", "bubbles", "cancelable", "eventPhase"});
    }
};

}  // namespace Ludora
