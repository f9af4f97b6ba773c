// The program: a window holding the native stage, the entry object on it, frames until the window
// closes.
#include <cstdio>
#include <exception>
#include <memory>

#include "framework/Core/LuLudora.h"
#include "game/AppDescriptor.h"
#include "game/Main.h"
#include "platform/display/Fonts.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/Files.h"

#ifndef VX_PRODUCTION
#define VX_PRODUCTION 1
#endif

int main(int, char**) {
    try {
        runtime::Storage::setApplicationName("Volantrix");
        runtime::NativeApplication::instance().setDescriptor(Vx::kApplicationDescriptor);
        runtime::Application app({});
        auto entry = std::make_unique<Vx::Main>(app.stage(), VX_PRODUCTION != 0);
        entry->OnAddedToStage();
        int code = app.run();
        Ludora::LuLudora::Shutdown();
        // The text fields are gone with the stage: their fonts can close.
        display::Fonts::clear();
        return code;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "Volantrix could not start: %s\n", e.what());
        return 1;
    }
}
