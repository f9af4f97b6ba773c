// The type markers and integer range of the AMF 3 format, shared by the encoder and the decoder.
#pragma once

#include <cstdint>

namespace amf {

enum class Marker : std::uint8_t {
    Undefined = 0x00,
    Null = 0x01,
    False = 0x02,
    True = 0x03,
    Integer = 0x04,
    Double = 0x05,
    String = 0x06,
    XmlDocument = 0x07,
    Date = 0x08,
    Array = 0x09,
    Object = 0x0A,
    Xml = 0x0B,
    ByteArray = 0x0C,
    IntVector = 0x0D,
    UintVector = 0x0E,
    DoubleVector = 0x0F,
    ObjectVector = 0x10,
    Dictionary = 0x11,
};

// Range of the integer marker (29-bit two's complement); other ints are written as doubles.
inline constexpr std::int32_t kIntegerMin = -(1 << 28);
inline constexpr std::int32_t kIntegerMax = (1 << 28) - 1;
// Largest U29 value, and so the largest length or reference index (after its flag bit).
inline constexpr std::uint32_t kU29Max = (1u << 29) - 1;

}  // namespace amf
