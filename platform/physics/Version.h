#pragma once
// The physics engine under this layer, as the application's information screen names it.
#include <string_view>

namespace physics {

inline constexpr std::string_view kEngineName = "Chipmunk2D";
// The version text of the engine library linked in, e.g. "7.0.3".
std::string_view engineVersion();

}  // namespace physics
