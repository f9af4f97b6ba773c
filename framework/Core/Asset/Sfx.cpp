#include "framework/Core/Asset/Sfx.h"

namespace Ludora {

SoundFamily& Sfx::family() {
    static auto* f = new SoundFamily(&Sound::decode, "Sfx source needs to be of type Class or Sound");
    return *f;
}

void Sfx::play(double volume, double pan) {
    if (playing()) stop();
    request(volume, pan);
    startAt(0, 0);
    looping_ = false;
    remembered_ = 0;
}

void Sfx::loop(double volume, double pan) {
    play(volume, pan);
    looping_ = true;
}

void Sfx::resume() {
    if (playing()) return;
    startAt(remembered_, 0);
    remembered_ = 0;
}

void Sfx::naturalEnd() {
    if (looping_)
        loop(volume(), pan());
    else
        stop();
    remembered_ = 0;
    notifyComplete();
}

}  // namespace Ludora
