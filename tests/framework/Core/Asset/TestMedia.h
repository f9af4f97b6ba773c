#pragma once
// Small media made by the tests themselves: WAV tones and PNG pictures.
#include <cstdint>
#include <span>
#include <vector>

namespace testmedia {

// A mono 44.1 kHz 16-bit tone of that many seconds, the mixer's own rate so that lengths are exact.
// Kept for the whole run, as embedded bytes are: sounds know them by address.
std::span<const std::uint8_t> wav(double seconds);

// A PNG of one colour (0xAARRGGBB).
std::vector<std::uint8_t> png(int width, int height, std::uint32_t argb);

}  // namespace testmedia
