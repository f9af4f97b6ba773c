/*
 * Keeps the mixer's state in process-wide variables, so a volume set while the device is closed is
 * remembered and reaches the mixer when open() succeeds.
 */
#include "platform/runtime/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

namespace runtime {
namespace {
bool gOpen = false;
bool gFailed = false;  // no sound device: asked once, the game plays silently
double gVolume = 1;

void applyVolume() {
    // With MIX_MAX_VOLUME at 128, 0.5 becomes 64 and 1.5 is clamped to 128; gVolume itself keeps
    // the unclamped 1.5.
    if (gOpen) Mix_MasterVolume(static_cast<int>(std::lround(std::clamp(gVolume, 0.0, 1.0) * MIX_MAX_VOLUME)));
}
}  // namespace

bool Audio::open() {
    if (gOpen) return true;
    if (gFailed) return false;
    // Set before the attempts so that either early return leaves it set; cleared once the device
    // has opened.
    gFailed = true;
    if (!SDL_WasInit(SDL_INIT_AUDIO) && SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) return false;
    gFailed = false;
    Mix_Init(MIX_INIT_OGG);
    Mix_AllocateChannels(32);
    gOpen = true;
    applyVolume();
    return true;
}

bool Audio::isOpen() { return gOpen; }

void Audio::close() {
    if (!gOpen) return;
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    Mix_Quit();
    gOpen = false;
    gFailed = false;
}

void Audio::setGlobalVolume(double volume) {
    gVolume = volume;
    applyVolume();
}

double Audio::globalVolume() { return gVolume; }

}  // namespace runtime
