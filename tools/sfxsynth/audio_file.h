// The files the game loads: 16-bit PCM WAV and Ogg Vorbis, written and read back from memory.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "measure.h"

namespace sfx {

using Bytes = std::vector<std::uint8_t>;

class AudioFileError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

Bytes encodeWav(const Audio& a);
// Deterministic: the stream serial number is fixed, so the same audio gives the same bytes.
Bytes encodeOgg(const Audio& a, double quality);
// Reads either format, told apart by its first bytes.
Audio decodeAudio(const Bytes& bytes);

Bytes readFile(const std::string& path);
void writeFile(const std::string& path, const Bytes& bytes);

}  // namespace sfx
