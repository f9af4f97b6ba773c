// Reference lists of scenes, modes and levels.
#pragma once

#include <string_view>

namespace Vx {

struct E_SceneType {
    static constexpr std::string_view Init = "Init";
    static constexpr std::string_view Langage = "Langage";
    static constexpr std::string_view Home = "Home";
    static constexpr std::string_view Survival = "Survival";
};

// GamePartyContext joins a mode and a level with "_", so these texts are part of the statistics
// keys: changing one would leave entries such as "Survival_Twister" unfound.
struct ModeType {
    static constexpr std::string_view Survival = "Survival";
    static constexpr std::string_view Story = "Story";
};

// Migration and Player also spell out joined names as literals, which must change together with
// these.
struct LevelType {
    static constexpr std::string_view Fulmix = "Fulmix";
    static constexpr std::string_view Twister = "Twister";
    static constexpr std::string_view Space = "Space";
    static constexpr std::string_view Global = "Global";  // the three levels together
};

}  // namespace Vx
