/*
 * Reads the current display engine's juggler time, scaled from seconds to milliseconds, or the
 * runtime's uptime without an engine.
 */
#include "framework/Core/Asset/SoundClock.h"

#include "platform/display/Engine.h"
#include "platform/runtime/Clock.h"

namespace Ludora {

double SoundClock::milliseconds() {
    if (display::Engine* engine = display::Engine::current()) return engine->juggler().elapsedTime() * 1000.0;
    return static_cast<double>(runtime::Clock::uptimeMilliseconds());
}

}  // namespace Ludora
