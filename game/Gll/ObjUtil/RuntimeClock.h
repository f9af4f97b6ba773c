#pragma once
// The runtime's millisecond clock as gameplay reads it: time since the program started, moved once
// a frame by the display engine (so every object of one frame reads the same time, and tests that
// step frames by hand read exact values). Slow motion does not slow it.
namespace Vx {

int GetTimer();

}  // namespace Vx
