#pragma once
// The debug console of debug builds. The framework asks for it at start-up whenever the debug mode is
// not 0; it is built only when the LUDORA bit is set.
namespace Ludora {

class LuConsole {
public:
    static void CreateConsole(unsigned enumDebugMode);
    // The mode the console was last asked for (0: never).
    static unsigned RequestedMode();
};

}  // namespace Ludora
