#include "framework/Core/Asset/MixerLink.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "framework/Core/Asset/SoundVoice.h"
#include "platform/runtime/Audio.h"

namespace Ludora::detail {
namespace {
void SDLCALL channelFinished(int channel) {
    SoundVoice::channelFinished(channel);
}
}  // namespace

MixerFormat openMixer() {
    if (!runtime::Audio::open()) return {};
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    if (Mix_QuerySpec(&frequency, &format, &channels) == 0) return {};
    // Idempotent: the route survives the mixer being closed and opened again.
    Mix_ChannelFinished(channelFinished);
    return {frequency, static_cast<int>(SDL_AUDIO_BITSIZE(format) / 8) * channels};
}

}  // namespace Ludora::detail
