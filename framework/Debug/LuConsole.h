#pragma once
// The debug console of debug builds. The framework asks for it at start-up whenever the debug mode
// is not 0; it is built only when the LUDORA bit is set. Scenes register the hooks it drives.
#include <functional>

namespace display {
class Tweenable;
}

namespace Ludora {

class LuScene;

class LuConsole {
public:
    static void CreateConsole(unsigned enumDebugMode);
    // The mode the console was last asked for (0: never).
    static unsigned RequestedMode();

    // The scene the console pauses, resumes and restarts; not owned. The last scene to register wins.
    static inline LuScene* sceneDebuged = nullptr;
    // What the joystick moves (its "x" and "y"); not owned.
    static inline display::Tweenable* objectAttachedToJoystick = nullptr;
    // The function buttons 1 to 3 (desktop keys F1 to F3) and Back.
    static inline std::function<void()> function01, function02, function03, functionBack;
};

}  // namespace Ludora
