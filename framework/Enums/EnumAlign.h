#pragma once
// Placement keys of HlpDisplayObject. Callers pass the texts themselves, so they are exact: the
// vertical "out" keys have a lower-case o, the horizontal ones an upper-case O.
#include <string_view>

namespace Ludora {

struct EnumVAlign {
    static constexpr std::string_view TOP = "VAlignTop";
    static constexpr std::string_view TOP_OUT = "VAlignTopout";
    static constexpr std::string_view CENTER = "VAlignCenter";
    static constexpr std::string_view BOTTOM = "VAlignBottom";
    static constexpr std::string_view BOTTOM_OUT = "VAlignBottomout";
};

struct EnumHAlign {
    static constexpr std::string_view LEFT = "HAlignLeft";
    static constexpr std::string_view LEFTOUT = "HAlignLeftOut";
    static constexpr std::string_view CENTER = "HAlignCenter";
    static constexpr std::string_view RIGHT = "HAlignRight";
    static constexpr std::string_view RIGHTOUT = "HAlignRightOut";
};

}  // namespace Ludora
