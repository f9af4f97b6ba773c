// One achievement or leaderboard: the game's own name and the ids at each game service.
#pragma once

#include <span>
#include <string>

#include "framework/Extension/FileStorage/LuField.h"

namespace Vx {

struct DsConfigRef {
    std::string refInternal;
    std::string refGoolePlay;
    std::string refGameCenter;

    static std::span<const Ludora::Field<DsConfigRef>> Fields();
};

}  // namespace Vx
