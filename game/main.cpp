// The program: a window holding the native stage, the framework started on it, frames until the
// window closes.
#include <SDL.h>

#include <cstdio>
#include <exception>

#include "framework/Core/LuLudora.h"
#include "framework/Enums/LudoraEnums.h"
#include "framework/Helper/HlpScreen.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/Files.h"

#ifndef VX_PRODUCTION
#define VX_PRODUCTION 1
#endif

int main(int, char**) {
    try {
        runtime::Storage::setApplicationName("Volantrix");
        runtime::Application app({});
        runtime::NativeStage& stage = app.stage();
        const display::Rectangle size = Ludora::HlpScreen::AdaptGameSizeToRatio(800, 450, false, stage);
        Ludora::LuLudora::CreateLudora(static_cast<unsigned>(size.width), static_cast<unsigned>(size.height),
                                       Ludora::EnumLudoraScaleMode::FITED_AND_CENTERED_MAINTAIN_ASPECT_RATIO, stage,
                                       true, true, 0, VX_PRODUCTION ? 0 : 3);
        int code = app.run();
        Ludora::LuLudora::Shutdown();
        return code;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "Volantrix could not start: %s\n", e.what());
        return 1;
    }
}
