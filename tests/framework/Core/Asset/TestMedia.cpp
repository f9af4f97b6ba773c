/*
 * Builds sound and picture files in memory for the tests. wav() writes a header and a sine tone
 * through the two put() helpers and caches the result by length; png() fills an SDL surface with
 * one colour, encodes it and returns a new vector on each call.
 */
#include "tests/framework/Core/Asset/TestMedia.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <cstring>
#include <map>
#include <stdexcept>

namespace testmedia {
namespace {
void put(std::vector<std::uint8_t>& out, const char (&tag)[5]) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(tag[i]));
}

// Writes the low byte first, as WAV requires: 44100 in 4 bytes becomes 44 AC 00 00.
void put(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}
}  // namespace

std::span<const std::uint8_t> wav(double seconds) {
    // Spans returned earlier stay valid: map entries do not move when others are added, and the
    // map is never freed.
    static auto* made = new std::map<double, std::vector<std::uint8_t>>();
    auto& out = (*made)[seconds];
    if (!out.empty()) return out;
    constexpr std::uint32_t rate = 44100;
    const auto frames = static_cast<std::uint32_t>(std::lround(seconds * rate));
    put(out, "RIFF");
    put(out, 36 + frames * 2, 4);
    put(out, "WAVE");
    put(out, "fmt ");
    put(out, 16, 4);
    put(out, 1, 2);  // PCM
    put(out, 1, 2);  // mono
    put(out, rate, 4);
    put(out, rate * 2, 4);
    put(out, 2, 2);
    put(out, 16, 2);
    put(out, "data");
    put(out, frames * 2, 4);
    for (std::uint32_t i = 0; i < frames; ++i)
        put(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(3000 * std::sin(i * 0.05))), 2);
    return out;
}

std::vector<std::uint8_t> png(int width, int height, std::uint32_t argb) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) throw std::runtime_error("no surface");
    SDL_FillRect(s, nullptr,
                 SDL_MapRGBA(s->format, (argb >> 16) & 0xFF, (argb >> 8) & 0xFF, argb & 0xFF, argb >> 24));
    // The encoded picture must fit in these 64 KiB, or saving fails and the function throws.
    std::vector<std::uint8_t> bytes(64 * 1024);
    SDL_RWops* rw = SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size()));
    const bool saved = IMG_SavePNG_RW(s, rw, 0) == 0;
    // The stream position after saving is the file's size, so it is read before the stream is
    // closed.
    const auto size = static_cast<std::size_t>(SDL_RWtell(rw));
    SDL_RWclose(rw);
    SDL_FreeSurface(s);
    if (!saved) throw std::runtime_error("PNG not written");
    bytes.resize(size);
    return bytes;
}

}  // namespace testmedia
