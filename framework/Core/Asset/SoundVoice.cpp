#include "framework/Core/Asset/SoundVoice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <mutex>
#include <unordered_map>
#include <utility>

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
// Live voices by serial; game thread only.
std::unordered_map<std::uint64_t, SoundVoice*>& liveVoices() {
    static auto* voices = new std::unordered_map<std::uint64_t, SoundVoice*>();
    return *voices;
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

SoundVoice::SoundVoice(std::shared_ptr<const Sound> sound, double from, int repeats,
                       std::function<void()> onEnd)
    : sound_(std::move(sound)),
      from_(from),
      repeats_(repeats),
      startedAt_(SoundClock::milliseconds()),
      onEnd_(std::move(onEnd)),
      serial_(gNextSerial++) {
    liveVoices()[serial_] = this;
}

SoundVoice::~SoundVoice() {
    liveVoices().erase(serial_);
    if (channel_ >= 0 && release(channel_, serial_)) Mix_HaltChannel(channel_);
    if (part_) Mix_FreeChunk(part_);
}

std::unique_ptr<SoundVoice> SoundVoice::start(std::shared_ptr<const Sound> sound, double fromSeconds,
                                              int repeats, double volume, double pan,
                                              std::function<void()> onEnd) {
    if (!sound || !sound->chunk()) return nullptr;
    const MixerFormat format = openMixer();
    if (format.frequency == 0) return nullptr;
    Mix_Chunk* whole = sound->chunk();
    const auto frames = static_cast<Uint32>(std::max(0.0, std::round(fromSeconds * format.frequency)));
    const Uint32 skip = std::min<Uint32>(frames * static_cast<Uint32>(format.frameBytes), whole->alen);

    std::unique_ptr<SoundVoice> voice(
        new SoundVoice(std::move(sound), std::max(0.0, fromSeconds), repeats, std::move(onEnd)));
    if (skip == whole->alen) {
        // Nothing left to play: it ends as a played sound would.
        const std::uint64_t serial = voice->serial_;
        runtime::MainQueue::post([serial] { deliverEnd(serial); });
        return voice;
    }
    Mix_Chunk* chunk = whole;
    if (skip > 0) chunk = voice->part_ = Mix_QuickLoad_RAW(whole->abuf + skip, whole->alen - skip);
    if (!chunk || !voice->play(chunk, volume, pan)) return nullptr;
    return voice;
}

bool SoundVoice::play(Mix_Chunk* chunk, double volume, double pan) {
    const int c = claimChannel(serial_);
    if (c < 0) return false;
    channel_ = c;
    setVolume(volume);
    setPan(pan);
    if (Mix_PlayChannel(c, chunk, repeats_) == c) return true;
    release(c, serial_);
    channel_ = -1;
    return false;
}

double SoundVoice::position() const {
    const double length = sound_->length();
    const double span = length - from_;
    if (span <= 0) return length;
    const double elapsed = std::max(0.0, (SoundClock::milliseconds() - startedAt_) / 1000.0);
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

void SoundVoice::deliverEnd(std::uint64_t serial) {
    auto& voices = liveVoices();
    auto it = voices.find(serial);
    if (it == voices.end()) return;
    // The end function may destroy the voice: nothing of it is touched afterwards.
    std::function<void()> onEnd = std::move(it->second->onEnd_);
    voices.erase(it);
    if (onEnd) onEnd();
}

}  // namespace Ludora::detail
