#pragma once
// One start of a decoded sound on a mixer channel. The mixer reports a channel's end from its own
// thread; the report reaches the voice's end function on the game thread, at the next drain of the
// main queue, unless the voice was destroyed first. Destroying a voice halts its channel without
// a report. A looping voice never ends by itself: the audio thread feeds the channel the sound over
// and over with no gap at the seam, and each pass's end reaches its pass function the same way.
// Game thread only, except channelFinished.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include <SDL_stdinc.h>

#include "framework/Core/Asset/Sound.h"

namespace Ludora::detail {

class SoundVoice {
  public:
    // Plays `sound` from `fromSeconds`, then `repeats` more times from that point. Null when the mixer
    // gives no channel or the sound is silent. A start at or past the end ends at the next drain.
    static std::unique_ptr<SoundVoice> start(std::shared_ptr<const Sound> sound, double fromSeconds,
                                             int repeats, double volume, double pan,
                                             std::function<void()> onEnd);
    // Plays `sound` from `fromSeconds` to its end, then the whole sound from 0, over and over.
    // `onPass` (may be empty) runs after each end passed. Null as `start` is; a start at or past the
    // end ends at the next drain, as `start` does.
    static std::unique_ptr<SoundVoice> startLooping(std::shared_ptr<const Sound> sound, double fromSeconds,
                                                    double volume, double pan, std::function<void()> onEnd,
                                                    std::function<void()> onPass);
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

    // Voices come and go with every sound played: their memory is kept for the next ones.
    static void* operator new(std::size_t size);
    static void operator delete(void* memory) noexcept;

  private:
    // A looping channel's feed, read and moved by the audio thread only once the channel plays.
    struct Loop {
        const Uint8* sound;
        Uint32 soundBytes;
        Uint32 cursor;
        std::uint64_t serial;
    };
    SoundVoice(std::shared_ptr<const Sound> sound, double from, int repeats, std::function<void()> onEnd);
    // A voice for the sound from `fromSeconds` (null when nothing can play) and the bytes its start
    // skips; `over` when nothing is left, the end then posted for the next drain.
    struct Begun {
        std::unique_ptr<SoundVoice> voice;
        Uint32 skipped = 0;
        bool over = false;
    };
    static Begun begin(std::shared_ptr<const Sound> sound, double fromSeconds, int repeats,
                       std::function<void()> onEnd);
    bool play(Mix_Chunk* chunk, double volume, double pan);
    static void deliverEnd(std::uint64_t serial);
    static void deliverPass(std::uint64_t serial);
    static void SDLCALL feedLoop(int channel, void* stream, int length, void* loop);

    std::shared_ptr<const Sound> sound_;
    Mix_Chunk* part_ = nullptr;  // the tail played by a start past 0; owned
    double from_;
    int repeats_;
    double startedAt_;  // sound clock, ms
    std::function<void()> onEnd_;
    std::function<void()> onPass_;
    std::uint64_t serial_;
    int channel_ = -1;
    std::optional<Loop> loop_;  // read by the audio thread while the channel plays
};

// Copies `length` bytes of `sound` (`soundBytes` long) played over and over into `out`, from
// `cursor`, which moves on and wraps to 0 at the end. Gives how many times the end was passed.
unsigned copyLooped(const Uint8* sound, Uint32 soundBytes, Uint32& cursor, Uint8* out, Uint32 length);

}  // namespace Ludora::detail
