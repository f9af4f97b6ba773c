#pragma once

#include <cstdint>

namespace physics {

// Decides which shapes can overlap at all: two shapes meet iff (groupA & maskB) != 0 and
// (groupB & maskA) != 0. A shape that sets nothing is in group 1 and meets every group.
struct InteractionFilter {
    static constexpr std::uint32_t kAllBits = 0xFFFFFFFFu;

    std::uint32_t group = 1;        // the bits this shape is
    std::uint32_t mask = kAllBits;  // the bits this shape meets

    constexpr bool meets(const InteractionFilter& other) const {
        return (group & other.mask) != 0 && (other.group & mask) != 0;
    }

    friend constexpr bool operator==(const InteractionFilter&, const InteractionFilter&) = default;
};

}  // namespace physics
