#pragma once
// How the developer scenes register on the debug console: the scene, what the joystick moves and
// the four hooks (function buttons 1 to 3, Back). A hook does nothing once its scene is gone.
#include <functional>

#include "framework/Core/LuScene.h"

namespace display {
class Tweenable;
}

namespace Vx {

struct ConsoleHooks {
    std::function<void()> test01, test02, test03, testBack;
};

// `joystickObject` is not owned; null attaches nothing.
void RegisterOnConsole(Ludora::LuScene& scene, display::Tweenable* joystickObject, ConsoleHooks hooks);

}  // namespace Vx
