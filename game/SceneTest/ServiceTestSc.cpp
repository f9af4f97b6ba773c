/*
 * Connects the console buttons to virtual test methods; the hooks call through the scene pointer,
 * so a derived scene's override runs.
 */
#include "game/SceneTest/ServiceTestSc.h"

#include "framework/Core/LuCamera.h"
#include "framework/Debug/LuTrace.h"
#include "game/SceneTest/ConsoleHooks.h"

namespace Vx {

void ServiceTestSc::Init() {
    LuScene::Init();
    RegisterOnConsole(*this, camera().get(),
                      ConsoleHooks{[this] { Test01(); }, [this] { Test02(); }, [this] { Test03(); },
                                   [this] { TestBack(); }});
}

void ServiceTestSc::TestBack() {
    Ludora::LuTrace::Trace(kBackTrace);
}

}  // namespace Vx
