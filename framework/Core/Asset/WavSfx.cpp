#include "framework/Core/Asset/WavSfx.h"

namespace Ludora {

SoundFamily& WavSfx::family() {
    static auto* f =
        new SoundFamily(&Sound::decodeWav, "WavSfx source needs to be of type Class or WavSound");
    return *f;
}

void WavSfx::play(double volume, double pan, bool loop) {
    if (playing()) stop();
    request(volume, pan);
    resumedTail_ = false;
    startAt(0, loop ? kLoopRepeats : 0);
    looping_ = loop;
    remembered_ = 0;
}

void WavSfx::resume() {
    if (playing()) return;
    // The mixer would repeat only the rest; the whole sound loops once the rest has played.
    resumedTail_ = looping_ && remembered_ > 0;
    startAt(remembered_, looping_ && !resumedTail_ ? kLoopRepeats : 0);
    remembered_ = 0;
}

void WavSfx::naturalEnd() {
    stop();
    if (looping_ && resumedTail_) {
        resumedTail_ = false;
        startAt(0, kLoopRepeats);
    }
    remembered_ = 0;
    notifyComplete();
}

}  // namespace Ludora
