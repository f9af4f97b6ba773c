#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <span>

#include "platform/physics/Body.h"
#include "platform/physics/CallbackType.h"

namespace physics {

// One pair of touching shapes; a and b are the two bodies in the engine's own order.
struct Contact {
    Body* a = nullptr;
    Body* b = nullptr;
    bool sensor = false;
};

// Called when two bodies begin to overlap: first carries the listener's first kind, second its
// second kind, whichever way the engine met them. contacts holds one record per pair of shapes of
// the two bodies that began touching in that step (at least one); it lives for the call only.
using BeginListener = std::function<void(Body& first, Body& second, std::span<const Contact> contacts)>;

// The collision space. It refers to its bodies and owns its listeners; bodies still in it when it
// is destroyed are taken out, not destroyed.
//
// Within step(), listeners run after the engine has found the new overlaps, in the order it found
// them. Additions and removals asked for meanwhile are carried out after the last listener, in the
// order asked; a body asked to leave takes part in no further listener call of that step.
class Space {
  public:
    Space();
    ~Space();
    Space(const Space&) = delete;
    Space& operator=(const Space&) = delete;

    // Adding a body that is already in, or removing one that is not, does nothing. A body is in
    // one space at a time: adding it to a second throws std::logic_error.
    void add(Body& body);
    void remove(Body& body);
    bool contains(const Body& body) const;
    std::size_t bodyCount() const;
    // The bodies in the space, in no particular order; valid until the next change.
    std::span<Body* const> bodies() const;

    // A pair of kinds may have several listeners; they run in the order added. Both kinds must
    // be real (not none), else std::invalid_argument.
    void addBeginListener(CallbackType first, CallbackType second, BeginListener listener);

    // Advances by seconds (finite, > 0; std::invalid_argument otherwise). Calling it from inside
    // a listener throws std::logic_error.
    void step(double seconds);
    bool isStepping() const;

  private:
    friend class Body;
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace physics
