/*
 * Fills the debug console's static slots for one scene, each registration replacing the hooks of
 * the scene before.
 */
#include "game/SceneTest/ConsoleHooks.h"

#include <memory>

#include "framework/Debug/LuConsole.h"

namespace Vx {
namespace {

Ludora::LuConsole::Hook WhileAlive(const std::weak_ptr<const void>& alive, std::function<void()> hook) {
    // The hook may hold a raw scene pointer, so the token is tested at each press. An empty hook
    // is skipped, as calling an empty std::function throws.
    return [alive, hook = std::move(hook)] {
        if (!alive.expired() && hook) hook();
    };
}

}  // namespace

void RegisterOnConsole(Ludora::LuScene& scene, display::Tweenable* joystickObject, ConsoleHooks hooks) {
    Ludora::LuConsole::sceneDebuged = &scene;
    if (joystickObject) Ludora::LuConsole::objectAttachedToJoystick = joystickObject;
    const std::weak_ptr<const void> alive = scene.lifeToken();
    Ludora::LuConsole::function01 = WhileAlive(alive, std::move(hooks.test01));
    Ludora::LuConsole::function02 = WhileAlive(alive, std::move(hooks.test02));
    Ludora::LuConsole::function03 = WhileAlive(alive, std::move(hooks.test03));
    Ludora::LuConsole::functionBack = WhileAlive(alive, std::move(hooks.testBack));
}

}  // namespace Vx
