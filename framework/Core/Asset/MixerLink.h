#pragma once
// The sounds' hold on the mixer: opening it, its sample format, and where it reports channels that
// stopped.
namespace Ludora::detail {

struct MixerFormat {
    int frequency = 0;   // frames per second; 0 when no mixer is open
    int frameBytes = 0;  // bytes of one frame (every output channel)
};

// Opens the mixer when it is not open yet and routes its channel-end reports to the voices.
MixerFormat openMixer();

}  // namespace Ludora::detail
