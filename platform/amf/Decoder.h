// AMF 3 decoder. The input is untrusted: every read is bounds-checked, every length is checked
// against the bytes left before anything is allocated, every reference is validated, nesting is
// capped, cycles are kept as references and every text must be UTF-8. Any fault raises
// DecodeError, never a crash.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>

#include "platform/amf/ClassRegistry.h"
#include "platform/amf/Value.h"

namespace amf {

class DecodeError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

struct DecodeLimits {
    std::size_t maxDepth = 64;  // nested arrays, objects, vectors and dictionaries
    // Text copied out of the reference tables counts too, so a few bytes of references cannot
    // make gigabytes of strings.
    std::size_t maxTextBytes = std::size_t{16} << 20;
};

// Decodes the first AMF 3 value of `bytes` (later bytes are ignored). The registry decides which
// class names are kept and reads externalizable bodies; it must outlive the call only.
Document Decode(std::span<const std::uint8_t> bytes, const ClassRegistry& registry,
                const DecodeLimits& limits = {});
// The same for bytes that hold the value and nothing after it: DecodeError when bytes are left.
Document DecodeWhole(std::span<const std::uint8_t> bytes, const ClassRegistry& registry,
                     const DecodeLimits& limits = {});

}  // namespace amf
