/*
 * Reports the error to standard error first, so the text is already out while the message box
 * waits for the player.
 */
#include "platform/runtime/Fatal.h"

#include <SDL.h>

#include <cstdio>
#include <string>

#include "platform/runtime/NativeStage.h"

namespace runtime {

void reportFatal(std::string_view message) {
    // A string_view need not end in a null character, which both fprintf and SDL require.
    const std::string text(message);
    std::fprintf(stderr, "%s\n", text.c_str());
    std::fflush(stderr);
    // The null check must come before the comparison, and the "dummy" driver has no screen to show
    // a box on.
    if (SDL_WasInit(SDL_INIT_VIDEO) && SDL_GetCurrentVideoDriver() &&
        std::string_view(SDL_GetCurrentVideoDriver()) != "dummy")
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Volantrix", text.c_str(), nullptr);
    NativeApplication::instance().requestExit(1);
}

}  // namespace runtime
