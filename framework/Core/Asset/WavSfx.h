#pragma once
// A sound effect over WAV playback: the rules of Sfx, with its own categories and decoded sounds,
// and looping done by the mixer, which repeats the sound itself (a loop resumed mid-way is fed by
// the audio thread: the rest, then the whole sound).
#include "framework/Core/Asset/SfxBase.h"

namespace Ludora {

class WavSfx : public SfxOf<WavSfx> {
  public:
    // Repetitions the mixer is asked for when a play loops (the largest 32-bit signed integer).
    static constexpr int kLoopRepeats = 2147483647;

    // The source is an embedded WAV sound or a decoded one; anything else raises
    // std::invalid_argument "WavSfx source needs to be of type Class or WavSound".
    using SfxOf::SfxOf;

    // From the start; a running play restarts. A looping play repeats the whole sound.
    void play(double volume = 1, double pan = 0, bool loop = false);
    // From where the last stop left it, with the volume and pan last applied; a looping sound plays
    // the rest once, then loops the whole sound. Does nothing while the sound plays.
    void resume();

  private:
    friend class SfxOf<WavSfx>;
    static SoundFamily& family();
    void naturalEnd() override;
    void passEnd() override;
    bool tailPlaying_ = false;  // a resumed loop plays its rest before the whole sound loops
};

}  // namespace Ludora
