#pragma once
// One start of a decoded sound on a mixer channel. The mixer reports a channel's end from its own
// thread; the report reaches the voice's end function on the game thread, at the next drain of the
// main queue, unless the voice was destroyed first. Destroying a voice halts its channel without
// a report. Game thread only, except channelFinished.
#include <cstdint>
#include <functional>
#include <memory>

#include "framework/Core/Asset/Sound.h"

namespace Ludora::detail {

class SoundVoice {
  public:
    // Plays `sound` from `fromSeconds`, then `repeats` more times from that point. Null when the mixer
    // gives no channel or the sound is silent. A start at or past the end ends at the next drain.
    static std::unique_ptr<SoundVoice> start(std::shared_ptr<const Sound> sound, double fromSeconds,
                                             int repeats, double volume, double pan,
                                             std::function<void()> onEnd);
    ~SoundVoice();
    SoundVoice(const SoundVoice&) = delete;
    SoundVoice& operator=(const SoundVoice&) = delete;

    // Seconds into the sound, measured on the sound clock.
    double position() const;
    int channel() const { return channel_; }
    // 0…1 (more plays at full volume).
    void setVolume(double volume) const;
    // −1 left … 1 right.
    void setPan(double pan) const;

    // The mixer's end report for a channel; any thread.
    static void channelFinished(int channel);

  private:
    SoundVoice(std::shared_ptr<const Sound> sound, double from, int repeats, std::function<void()> onEnd);
    bool play(Mix_Chunk* chunk, double volume, double pan);
    static void deliverEnd(std::uint64_t serial);

    std::shared_ptr<const Sound> sound_;
    Mix_Chunk* part_ = nullptr;  // the tail played by a start past 0; owned
    double from_;
    int repeats_;
    double startedAt_;  // sound clock, ms
    std::function<void()> onEnd_;
    std::uint64_t serial_;
    int channel_ = -1;
};

}  // namespace Ludora::detail
