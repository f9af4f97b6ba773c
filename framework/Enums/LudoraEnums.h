/*
 * Holds constants of two kinds: texts, compared by content, and unsigned numbers. The numbers
 * follow two schemes, bits for the debug mode and consecutive values for the scene state, and the
 * two must not be tested alike.
 */
#pragma once
// The framework's named constants: scale modes, texture densities, debug bits and scene states.
#include <string_view>

namespace Ludora {

struct EnumLudoraScaleMode {
    static constexpr std::string_view FITED_AND_CENTERED_MAINTAIN_ASPECT_RATIO = "FitedAndCenteredMaintainAspectRatio";
    static constexpr std::string_view FITED_ALLSCREEN_NOT_MAINTAIN_ASPECT_RATIO = "FitedAllScreenNotMaintainAspectRatio";
    static constexpr std::string_view CROPED_AND_CENTERED_MAINTAIN_ASPECT_RATIO = "CropedAndCenteredMaintainAspectRatio";
};

struct EnumTextureResolution {
    static constexpr std::string_view SD_x1 = "x1";
    static constexpr std::string_view HD_x2 = "x2";
    static constexpr std::string_view HDR_x4 = "x4";
};

// Bits to combine with | and test with &: LUDORA | PHYSIC is 6, and 6 & LUDORA is non-zero, which
// is the test LuConsole::CreateConsole makes.
struct EnumDebugMode {
    static constexpr unsigned NONE = 0;
    static constexpr unsigned GPU = 1;
    static constexpr unsigned LUDORA = 2;
    static constexpr unsigned PHYSIC = 4;
};

// Plain values, not bits: DRAW is 3, which as a mask would match PREINIT and INIT too, so compare
// with ==.
struct EnumLuSceneState {
    static constexpr unsigned NONE = 0;
    static constexpr unsigned PREINIT = 1;
    static constexpr unsigned INIT = 2;
    static constexpr unsigned DRAW = 3;
    static constexpr unsigned START = 4;
    static constexpr unsigned UPDATE = 5;
    static constexpr unsigned PAUSE = 6;
    static constexpr unsigned RESUME = 7;
    static constexpr unsigned PREEND = 8;
    static constexpr unsigned END = 9;
};

}  // namespace Ludora
