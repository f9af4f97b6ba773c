#pragma once
// One sound effect: played once or looped, stopped with its position kept, resumed, re-levelled
// while it plays. Each belongs to an optional category whose volume and pan scale its own.
#include <string_view>

#include "framework/Core/Asset/SfxBase.h"

namespace Ludora {

// The category keys of an asset pack's SetVolume.
struct SoundType {
    static constexpr std::string_view Sfx = "Sfx";
    static constexpr std::string_view Amb = "Amb";
    static constexpr std::string_view AllSound = "AllSound";
};

class Sfx : public SfxOf<Sfx> {
  public:
    // The source is an embedded sound (decoded on first use, then shared) or a decoded sound. A
    // source that is no sound raises std::invalid_argument "Sfx source needs to be of type Class or
    // Sound".
    using SfxOf::SfxOf;

    // From the start, once; a running play restarts. Volume below 0 counts as 0, pan is clamped.
    void play(double volume = 1, double pan = 0);
    // `play`, then again from the start after every natural end, with no gap at the seam.
    void loop(double volume = 1, double pan = 0);
    // From where the last stop left it, with the volume and pan last applied; a looping sound then
    // loops from the start. Does nothing while the sound plays.
    void resume();

  private:
    friend class SfxOf<Sfx>;
    static SoundFamily& family();
    void start(double volume, double pan, bool looping);
    void naturalEnd() override;
    void passEnd() override;
};

}  // namespace Ludora
