// The mode and level of one game.
#pragma once

#include <string>

namespace Vx {

struct GamePartyContext {
    std::string modeType;  // a ModeType value
    std::string level;     // a LevelType value

    // modeType + "_" + level, e.g. "Survival_Twister": the key of the level's statistics and leaderboard.
    std::string GetFullName() const { return modeType + "_" + level; }
};

}  // namespace Vx
