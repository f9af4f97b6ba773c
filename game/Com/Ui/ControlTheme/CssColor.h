#pragma once
// The interface's colours (0xRRGGBB) and alphas. The panels write the same values as literals;
// this table is the reference of the look.
#include <cstdint>

namespace Vx {

struct CssColor {
    static constexpr std::uint32_t White = 0xFFFFFF;
    static constexpr std::uint32_t Yellow_Dark = 0xFCF23D;
    static constexpr std::uint32_t Red = 0xF2001F;
    static constexpr std::uint32_t Black = 0x333333;
    static constexpr std::uint32_t Gray = 0x999999;
    static constexpr std::uint32_t Blue = 0x1893F6;
    static constexpr std::uint32_t Green = 0x00CC33;
    static constexpr double Alpha1 = 0.6;
    static constexpr double Alpha2 = 0.4;
};

}  // namespace Vx
