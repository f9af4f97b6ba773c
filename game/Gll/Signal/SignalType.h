#pragma once
// The game's signal channels; senders and receivers write the strings themselves.
#include <string_view>

namespace Vx {

struct SignalType {
    // The pilot's actions (ActionType codes as int data) on the scene's action-pad emitter.
    static constexpr std::string_view ActionPadType = "ActionPadType";
    // Nothing emits or receives it.
    static constexpr std::string_view CollectableCollected = "CollectableCollected";
};

}  // namespace Vx
