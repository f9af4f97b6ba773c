#include "framework/Core/Asset/SoundVoice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <mutex>
#include <utility>
#include <vector>

#include "framework/Core/Asset/MixerLink.h"
#include "framework/Core/Asset/SoundClock.h"
#include "platform/runtime/MainQueue.h"

namespace Ludora::detail {
namespace {
constexpr int kMaxChannels = 256;

// Which voice holds each channel (its serial; 0 for none). The mixer's end report reads it from
// the audio thread with the audio locked, so the game thread never calls the mixer while it holds
// this lock.
std::mutex gOwnersMutex;
std::array<std::uint64_t, kMaxChannels> gOwners{};

std::uint64_t gNextSerial = 1;

// Live voices by serial; game thread only. A few dozen at most: a flat list that keeps its room,
// so that a sound played in steady play allocates nothing.
class LiveVoices {
  public:
    LiveVoices() { voices_.reserve(64); }
    void add(std::uint64_t serial, SoundVoice* voice) { voices_.emplace_back(serial, voice); }
    SoundVoice* find(std::uint64_t serial) const {
        for (const auto& [s, v] : voices_)
            if (s == serial) return v;
        return nullptr;
    }
    void remove(std::uint64_t serial) {
        for (auto& entry : voices_)
            if (entry.first == serial) {
                entry = voices_.back();
                voices_.pop_back();
                return;
            }
    }

  private:
    std::vector<std::pair<std::uint64_t, SoundVoice*>> voices_;
};

LiveVoices& liveVoices() {
    static auto* voices = new LiveVoices();
    return *voices;
}

#if defined(__SANITIZE_ADDRESS__)
constexpr std::size_t kSpareVoices = 0;  // the sanitizer must see every voice freed
#else
constexpr std::size_t kSpareVoices = 64;
#endif

// The memory of voices that ended, for the next ones.
std::vector<void*>& spareVoices() {
    static auto* spare = [] {
        auto* v = new std::vector<void*>();
        v->reserve(kSpareVoices);
        return v;
    }();
    return *spare;
}

std::uint64_t ownerOf(int channel) {
    std::lock_guard lock(gOwnersMutex);
    return gOwners[static_cast<std::size_t>(channel)];
}

// Frees the channel when `serial` still holds it; true when it did.
bool release(int channel, std::uint64_t serial) {
    std::lock_guard lock(gOwnersMutex);
    auto& owner = gOwners[static_cast<std::size_t>(channel)];
    if (owner != serial) return false;
    owner = 0;
    return true;
}

// A channel that neither a voice nor the mixer uses, claimed for `serial`; −1 when none is free.
int claimChannel(std::uint64_t serial) {
    const int count = std::min(Mix_AllocateChannels(-1), kMaxChannels);
    for (int c = 0; c < count; ++c) {
        if (ownerOf(c) != 0 || Mix_Playing(c)) continue;
        std::lock_guard lock(gOwnersMutex);
        gOwners[static_cast<std::size_t>(c)] = serial;
        return c;
    }
    return -1;
}

Uint8 gain(double g) {
    return static_cast<Uint8>(std::lround(std::clamp(g, 0.0, 1.0) * 255));
}
}  // namespace

unsigned copyLooped(const Uint8* sound, Uint32 soundBytes, Uint32& cursor, Uint8* out, Uint32 length) {
    unsigned passes = 0;
    while (length > 0 && soundBytes > 0) {
        const Uint32 n = std::min(length, soundBytes - cursor);
        std::memcpy(out, sound + cursor, n);
        out += n;
        length -= n;
        cursor += n;
        if (cursor == soundBytes) {
            cursor = 0;
            ++passes;
        }
    }
    return passes;
}

SoundVoice::SoundVoice(std::shared_ptr<const Sound> sound, double from, int repeats,
                       std::function<void()> onEnd)
    : sound_(std::move(sound)),
      from_(from),
      repeats_(repeats),
      startedAt_(SoundClock::milliseconds()),
      onEnd_(std::move(onEnd)),
      serial_(gNextSerial++) {
    liveVoices().add(serial_, this);
}

SoundVoice::~SoundVoice() {
    liveVoices().remove(serial_);
    if (channel_ >= 0 && release(channel_, serial_)) Mix_HaltChannel(channel_);
    if (part_) Mix_FreeChunk(part_);
}

SoundVoice::Begun SoundVoice::begin(std::shared_ptr<const Sound> sound, double fromSeconds, int repeats,
                                    std::function<void()> onEnd) {
    Begun begun;
    if (!sound || !sound->chunk()) return begun;
    const MixerFormat format = openMixer();
    if (format.frequency == 0) return begun;
    const Mix_Chunk* whole = sound->chunk();
    begun.voice.reset(new SoundVoice(std::move(sound), std::max(0.0, fromSeconds), repeats, std::move(onEnd)));
    const auto frames = static_cast<Uint32>(std::round(begun.voice->from_ * format.frequency));
    begun.skipped = std::min<Uint32>(frames * static_cast<Uint32>(format.frameBytes), whole->alen);
    begun.over = begun.skipped == whole->alen;
    if (begun.over) {
        // Nothing left to play: it ends as a played sound would.
        const std::uint64_t serial = begun.voice->serial_;
        runtime::MainQueue::post([serial] { deliverEnd(serial); });
    }
    return begun;
}

std::unique_ptr<SoundVoice> SoundVoice::start(std::shared_ptr<const Sound> sound, double fromSeconds,
                                              int repeats, double volume, double pan,
                                              std::function<void()> onEnd) {
    Begun begun = begin(std::move(sound), fromSeconds, repeats, std::move(onEnd));
    SoundVoice* voice = begun.voice.get();
    if (!voice || begun.over) return std::move(begun.voice);
    Mix_Chunk* chunk = voice->sound_->chunk();
    if (begun.skipped > 0)
        chunk = voice->part_ = Mix_QuickLoad_RAW(chunk->abuf + begun.skipped, chunk->alen - begun.skipped);
    if (!chunk || !voice->play(chunk, volume, pan)) return nullptr;
    return std::move(begun.voice);
}

std::unique_ptr<SoundVoice> SoundVoice::startLooping(std::shared_ptr<const Sound> sound, double fromSeconds,
                                                     double volume, double pan, std::function<void()> onEnd,
                                                     std::function<void()> onPass) {
    Begun begun = begin(std::move(sound), fromSeconds, -1, std::move(onEnd));
    SoundVoice* voice = begun.voice.get();
    if (!voice || begun.over) return std::move(begun.voice);
    voice->onPass_ = std::move(onPass);
    Mix_Chunk* whole = voice->sound_->chunk();
    voice->loop_.emplace(Loop{whole->abuf, whole->alen, begun.skipped, voice->serial_});
    // The mixer loops the chunk for ever; the feed overwrites what it would play, from its own cursor.
    if (!voice->play(whole, volume, pan)) return nullptr;
    return std::move(begun.voice);
}

bool SoundVoice::play(Mix_Chunk* chunk, double volume, double pan) {
    const int c = claimChannel(serial_);
    if (c < 0) return false;
    channel_ = c;
    // The feed goes first: the pan is an effect too, and it must see what the feed wrote.
    if (loop_ && Mix_RegisterEffect(c, &SoundVoice::feedLoop, nullptr, &*loop_) == 0) {
        release(c, serial_);
        channel_ = -1;
        return false;
    }
    setVolume(volume);
    setPan(pan);
    if (Mix_PlayChannel(c, chunk, repeats_) == c) return true;
    Mix_UnregisterAllEffects(c);
    release(c, serial_);
    channel_ = -1;
    return false;
}

void SDLCALL SoundVoice::feedLoop(int, void* stream, int length, void* loop) {
    auto* feed = static_cast<Loop*>(loop);
    const unsigned passes = copyLooped(feed->sound, feed->soundBytes, feed->cursor,
                                       static_cast<Uint8*>(stream), static_cast<Uint32>(std::max(0, length)));
    const std::uint64_t serial = feed->serial;
    for (unsigned i = 0; i < passes; ++i) runtime::MainQueue::post([serial] { deliverPass(serial); });
}

double SoundVoice::position() const {
    const double length = sound_->length();
    const double span = length - from_;
    if (span <= 0) return length;
    const double elapsed = std::max(0.0, (SoundClock::milliseconds() - startedAt_) / 1000.0);
    if (loop_) return elapsed < span ? from_ + elapsed : std::fmod(elapsed - span, length);
    return from_ + (repeats_ > 0 ? std::fmod(elapsed, span) : std::min(elapsed, span));
}

void SoundVoice::setVolume(double volume) const {
    if (channel_ < 0) return;
    Mix_Volume(channel_, static_cast<int>(std::lround(std::clamp(volume, 0.0, 1.0) * MIX_MAX_VOLUME)));
}

void SoundVoice::setPan(double pan) const {
    if (channel_ < 0) return;
    Mix_SetPanning(channel_, gain(pan > 0 ? 1 - pan : 1), gain(pan < 0 ? 1 + pan : 1));
}

void SoundVoice::channelFinished(int channel) {
    if (channel < 0 || channel >= kMaxChannels) return;
    std::uint64_t serial = 0;
    {
        std::lock_guard lock(gOwnersMutex);
        serial = std::exchange(gOwners[static_cast<std::size_t>(channel)], 0);
    }
    if (serial != 0) runtime::MainQueue::post([serial] { deliverEnd(serial); });
}

void SoundVoice::deliverPass(std::uint64_t serial) {
    SoundVoice* voice = liveVoices().find(serial);
    if (!voice || !voice->onPass_) return;
    // The pass function may destroy the voice, and with it the function itself.
    std::function<void()> onPass = voice->onPass_;
    onPass();
}

void SoundVoice::deliverEnd(std::uint64_t serial) {
    SoundVoice* voice = liveVoices().find(serial);
    if (!voice) return;
    // The end function may destroy the voice: nothing of it is touched afterwards.
    std::function<void()> onEnd = std::move(voice->onEnd_);
    liveVoices().remove(serial);
    if (onEnd) onEnd();
}

void* SoundVoice::operator new(std::size_t size) {
    auto& spare = spareVoices();
    if (spare.empty()) return ::operator new(size);
    void* memory = spare.back();
    spare.pop_back();
    return memory;
}

void SoundVoice::operator delete(void* memory) noexcept {
    auto& spare = spareVoices();
    if (spare.size() < kSpareVoices)
        spare.push_back(memory);
    else
        ::operator delete(memory);
}

}  // namespace Ludora::detail
