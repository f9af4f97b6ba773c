#include "framework/Core/Asset/WavSfx.h"

#include <utility>

namespace Ludora {

SoundFamily& WavSfx::family() {
    static auto* f =
        new SoundFamily(&Sound::decodeWav, "WavSfx source needs to be of type Class or WavSound");
    return *f;
}

void WavSfx::play(double volume, double pan, bool loop) {
    if (playing()) stop();
    request(volume, pan);
    tailPlaying_ = false;
    startAt(0, loop ? kLoopRepeats : 0);
    looping_ = loop;
    remembered_ = 0;
}

void WavSfx::resume() {
    if (playing()) return;
    // The mixer would repeat only the rest: a looping sound plays the rest, then the whole sound.
    tailPlaying_ = looping_ && remembered_ > 0;
    if (tailPlaying_)
        startAt(remembered_, 0, true);
    else
        startAt(remembered_, looping_ ? kLoopRepeats : 0);
    remembered_ = 0;
}

// Only the rest's end counts: from there the whole sound loops, as the mixer's repeats would.
void WavSfx::passEnd() {
    if (!std::exchange(tailPlaying_, false)) return;
    remembered_ = 0;
    notifyComplete();
}

void WavSfx::naturalEnd() {
    stop();
    remembered_ = 0;
    notifyComplete();
}

}  // namespace Ludora
