#pragma once
#include <cstdint>

namespace display {

// How a drawn object mixes with what is under it. Auto takes the parent's mode.
enum class BlendMode : std::uint8_t { Auto, Normal, Add, Multiply, None };

}  // namespace display
