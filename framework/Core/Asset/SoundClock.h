#pragma once
// Sound time, in milliseconds: the clock sounds measure their positions on. It is the display
// engine's clock, which moves once a frame by the frame's real duration, so that everything one
// frame does sees one time: a sound played and stopped within a frame (the packs' warm-up) has not
// moved. Without a display engine it is the runtime's uptime.
namespace Ludora {

class SoundClock {
  public:
    static double milliseconds();
};

}  // namespace Ludora
