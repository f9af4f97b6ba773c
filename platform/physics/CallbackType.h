#pragma once

#include <cstdint>

namespace physics {

// Names the kind of a body, so that begin listeners can be registered for pairs of kinds.
// A small value: copies compare equal, and every create() gives a kind distinct from all others.
class CallbackType {
  public:
    // No kind: a body carrying it meets no listener.
    constexpr CallbackType() = default;

    static CallbackType create();

    constexpr bool isNone() const { return id_ == 0; }
    constexpr std::uint32_t id() const { return id_; }

    friend constexpr bool operator==(CallbackType, CallbackType) = default;

  private:
    explicit constexpr CallbackType(std::uint32_t id) : id_(id) {}

    std::uint32_t id_ = 0;
};

}  // namespace physics
