/*
 * Translates SDL key symbols by offset where both sides run in sequence and by a switch elsewhere,
 * merging left and right modifiers and both Enter keys.
 */
#include "platform/runtime/Keys.h"

#include <SDL.h>

namespace runtime::keys {

std::uint32_t fromSdl(std::int32_t k) {
    // SDL symbols for letters are lower case: SDLK_c lies 2 past SDLK_a and gives 65 + 2 = 67.
    if (k >= SDLK_a && k <= SDLK_z) return static_cast<std::uint32_t>('A' + (k - SDLK_a));
    if (k >= SDLK_0 && k <= SDLK_9) return static_cast<std::uint32_t>('0' + (k - SDLK_0));
    // F12 gives 112 + 11 = 123, beyond the named constants.
    if (k >= SDLK_F1 && k <= SDLK_F12) return F1 + static_cast<std::uint32_t>(k - SDLK_F1);
    switch (k) {
        case SDLK_BACKSPACE: return Backspace;
        case SDLK_TAB: return Tab;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Enter;
        case SDLK_LSHIFT:
        case SDLK_RSHIFT: return Shift;
        case SDLK_LCTRL:
        case SDLK_RCTRL: return Control;
        case SDLK_ESCAPE: return Escape;
        case SDLK_SPACE: return Space;
        case SDLK_LEFT: return Left;
        case SDLK_UP: return Up;
        case SDLK_RIGHT: return Right;
        case SDLK_DOWN: return Down;
        case SDLK_DELETE: return Delete;
        case SDLK_MENU:
        case SDLK_APPLICATION: return Menu;
        case SDLK_AC_BACK: return Back;
        case SDLK_AC_SEARCH: return Search;
        default: return 0;
    }
}

}  // namespace runtime::keys
