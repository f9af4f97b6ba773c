/*
 * Turns WAV or OGG bytes into a mixer chunk and its length in seconds. The public decoders check
 * the header first, then share load, which opens the mixer so that the samples are converted to
 * its output format. With no mixer, load gives a sound with no chunk and length 0.
 */
#include "framework/Core/Asset/Sound.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstring>
#include <stdexcept>
#include <string>

#include "framework/Core/Asset/MixerLink.h"

namespace Ludora {
namespace {
bool startsWith(std::span<const std::uint8_t> bytes, std::size_t at, const char* tag) {
    const std::size_t n = std::strlen(tag);
    // The size test comes first, so short input gives false instead of a read past the end.
    return bytes.size() >= at + n && std::memcmp(bytes.data() + at, tag, n) == 0;
}

bool isWav(std::span<const std::uint8_t> bytes) {
    return startsWith(bytes, 0, "RIFF") && startsWith(bytes, 8, "WAVE");
}
bool isOgg(std::span<const std::uint8_t> bytes) {
    return startsWith(bytes, 0, "OggS");
}
}  // namespace

Sound::~Sound() {
    if (chunk_) Mix_FreeChunk(chunk_);
}

std::shared_ptr<const Sound> Sound::load(std::span<const std::uint8_t> bytes) {
    const detail::MixerFormat format = detail::openMixer();
    if (format.frequency == 0) return std::shared_ptr<const Sound>(new Sound(nullptr, 0));
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // Closed here: the mixer leaves the stream open on some of its failures even when asked to close it.
    Mix_Chunk* chunk = rw ? Mix_LoadWAV_RW(rw, 0) : nullptr;
    if (rw) SDL_RWclose(rw);
    if (!chunk) throw std::invalid_argument(std::string("sound does not decode: ") + Mix_GetError());
    // alen counts converted bytes: 176400 bytes at 4 per frame are 44100 frames, 1 second at 44100
    // Hz.
    const double frames = static_cast<double>(chunk->alen) / format.frameBytes;
    return std::shared_ptr<const Sound>(new Sound(chunk, frames / format.frequency));
}

std::shared_ptr<const Sound> Sound::decode(std::span<const std::uint8_t> bytes) {
    if (!isWav(bytes) && !isOgg(bytes)) throw std::invalid_argument("not a WAV or OGG sound");
    return load(bytes);
}

std::shared_ptr<const Sound> Sound::decodeWav(std::span<const std::uint8_t> bytes) {
    if (!isWav(bytes)) throw std::invalid_argument("not a WAV sound");
    return load(bytes);
}

}  // namespace Ludora
