#include "framework/Core/Asset/Sfx.h"

namespace Ludora {

SoundFamily& Sfx::family() {
    static auto* f = new SoundFamily(&Sound::decode, "Sfx source needs to be of type Class or Sound");
    return *f;
}

void Sfx::play(double volume, double pan) {
    start(volume, pan, false);
}

void Sfx::loop(double volume, double pan) {
    start(volume, pan, true);
}

void Sfx::start(double volume, double pan, bool looping) {
    if (playing()) stop();
    request(volume, pan);
    // A loop stays on one channel that the audio thread keeps fed: restarting at each end would
    // leave a gap of a mixer buffer or more at every seam.
    startAt(0, 0, looping);
    looping_ = looping;
    remembered_ = 0;
}

void Sfx::resume() {
    if (playing()) return;
    startAt(remembered_, 0, looping_);
    remembered_ = 0;
}

// What a restart through loop() would do, without stopping the channel.
void Sfx::passEnd() {
    // The requested volume and pan again, with the category's current values.
    setPan(pan());
    setVolume(volume());
    remembered_ = 0;
    notifyComplete();
}

// The channel itself ended: a plain play's end, or a looping channel that the mixer lost.
void Sfx::naturalEnd() {
    if (looping_)
        loop(volume(), pan());
    else
        stop();
    remembered_ = 0;
    notifyComplete();
}

}  // namespace Ludora
