// The framing of a stored file: one AMF 3 value, then an 8-byte trailer, "VXc1" and the CRC-32 of
// the value's bytes (big-endian). A reader of one AMF 3 value stops where the value ends, so a
// sealed file is still a plain AMF 3 file; files written before the trailer existed hold the value
// alone and still read.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/amf/Decoder.h"

namespace amf {

inline constexpr std::size_t kTrailerSize = 8;

// CRC-32 as zlib and PNG compute it.
std::uint32_t Crc32(std::span<const std::uint8_t> bytes);

// Appends the trailer of `value`, the encoded bytes of one value.
void Seal(std::vector<std::uint8_t>& value);

// The value of a stored file: a value with a trailer whose check matches, or a value alone that
// fills the file. Anything else raises DecodeError: a check that does not match, a damaged
// trailer, bytes after the value, or a fault of the value itself.
Document DecodeSealed(std::span<const std::uint8_t> file, const ClassRegistry& registry,
                      const DecodeLimits& limits = {});

}  // namespace amf
