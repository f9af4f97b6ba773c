#pragma once
// A decoded sound, converted to the mixer's format, ready for any number of plays.
#include <cstdint>
#include <memory>
#include <span>

struct Mix_Chunk;

namespace Ludora {

class Sound {
  public:
    // Decodes WAV or OGG bytes (not kept). Throws std::invalid_argument when they hold no sound.
    // Without an audio device the sound is silent: it never plays and its length is 0.
    static std::shared_ptr<const Sound> decode(std::span<const std::uint8_t> bytes);
    // The same, for WAV bytes only.
    static std::shared_ptr<const Sound> decodeWav(std::span<const std::uint8_t> bytes);

    ~Sound();
    Sound(const Sound&) = delete;
    Sound& operator=(const Sound&) = delete;

    // Seconds.
    double length() const { return length_; }
    // The mixer's samples; null for a silent sound. Owned by the sound.
    Mix_Chunk* chunk() const { return chunk_; }

  private:
    Sound(Mix_Chunk* chunk, double length) : chunk_(chunk), length_(length) {}
    static std::shared_ptr<const Sound> load(std::span<const std::uint8_t> bytes);

    Mix_Chunk* chunk_;
    double length_;
};

}  // namespace Ludora
