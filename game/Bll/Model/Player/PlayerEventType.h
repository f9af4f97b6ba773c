// The events of the profile, dispatched on Player::objEvtDispatcher by type alone.
#pragma once

#include <string_view>

namespace Vx {

struct PlayerEventType {
    static constexpr std::string_view OnCoinsValueChanged = "OnCoinsValueChanged";
    static constexpr std::string_view OnLevelUp = "OnLevelUp";
};

}  // namespace Vx
