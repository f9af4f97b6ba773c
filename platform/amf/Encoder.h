// AMF 3 encoder: writes one value tree with the three reference tables, so a node reached twice
// (or through a cycle) is written once and referenced after.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <vector>

#include "platform/amf/ClassRegistry.h"
#include "platform/amf/Value.h"

namespace amf {

class EncodeError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Class names are written as the tree holds them; the registry gives the externalizable codecs.
std::vector<std::uint8_t> Encode(const Value& root, const ClassRegistry& registry);

}  // namespace amf
