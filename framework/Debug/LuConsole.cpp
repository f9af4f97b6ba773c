#include "framework/Debug/LuConsole.h"

namespace Ludora {
namespace {
unsigned gRequested = 0;
}

void LuConsole::CreateConsole(unsigned enumDebugMode) { gRequested = enumDebugMode; }
unsigned LuConsole::RequestedMode() { return gRequested; }

}  // namespace Ludora
