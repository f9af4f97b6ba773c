/*
 * Adds a checksum trailer to encoded bytes and checks it on reading. Seal appends the trailer;
 * DecodeSealed looks for it, compares the checksum and passes the bytes before it to DecodeWhole.
 */
#include "platform/amf/Sealed.h"

#include <algorithm>
#include <array>

namespace amf {
namespace {

constexpr std::array<std::uint8_t, 4> kMagic = {'V', 'X', 'c', '1'};

// Builds, at compile time, the remainder for each byte value with the reflected CRC-32 polynomial,
// low bit first. Entry 128 shifts down to 1 and ends as 0xEDB88320.
constexpr std::array<std::uint32_t, 256> MakeCrcTable() {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t n = 0; n < 256; ++n) {
        std::uint32_t c = n;
        for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[n] = c;
    }
    return table;
}
constexpr std::array<std::uint32_t, 256> kCrcTable = MakeCrcTable();

std::uint32_t ReadBigEndian32(std::span<const std::uint8_t> four) {
    return (std::uint32_t{four[0]} << 24) | (std::uint32_t{four[1]} << 16) | (std::uint32_t{four[2]} << 8) |
           four[3];
}

bool HasTrailer(std::span<const std::uint8_t> file) {
    // Must come first: with a shorter file the subtraction below would wrap.
    if (file.size() < kTrailerSize) return false;
    std::span<const std::uint8_t> magic = file.subspan(file.size() - kTrailerSize, kMagic.size());
    return std::equal(magic.begin(), magic.end(), kMagic.begin());
}

}  // namespace

std::uint32_t Crc32(std::span<const std::uint8_t> bytes) {
    std::uint32_t c = 0xFFFFFFFFu;
    for (std::uint8_t b : bytes) c = kCrcTable[(c ^ b) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

void Seal(std::vector<std::uint8_t>& value) {
    // Computed before the trailer is appended, since it covers the value alone.
    const std::uint32_t crc = Crc32(value);
    value.insert(value.end(), kMagic.begin(), kMagic.end());
    for (int shift = 24; shift >= 0; shift -= 8) value.push_back(static_cast<std::uint8_t>(crc >> shift));
}

Document DecodeSealed(std::span<const std::uint8_t> file, const ClassRegistry& registry,
                      const DecodeLimits& limits) {
    // A file whose marker is damaged also lands here, and its leftover trailer bytes then make
    // DecodeWhole fail.
    if (!HasTrailer(file)) return DecodeWhole(file, registry, limits);
    std::span<const std::uint8_t> value = file.first(file.size() - kTrailerSize);
    if (ReadBigEndian32(file.last(4)) != Crc32(value))
        throw DecodeError("AMF 3 file: the integrity check does not match");
    return DecodeWhole(value, registry, limits);
}

}  // namespace amf
