#pragma once

#include <cstdint>
#include <span>

#include "platform/physics/Geometry.h"

namespace physics {

class Space;

struct DebugColor {
    std::uint32_t rgb = 0xFFFFFF;  // 0xRRGGBB
    float alpha = 1.0f;            // 0 transparent .. 1 opaque
};

// Where the debug drawer sends what it draws, in world coordinates (game units). An adapter onto
// a display layer implements it.
class DebugSink {
  public:
    virtual ~DebugSink() = default;
    virtual void circle(Vec2 centre, double radius, DebugColor outline, DebugColor fill) = 0;
    virtual void polygon(std::span<const Vec2> points, DebugColor outline, DebugColor fill) = 0;
    virtual void segment(Vec2 from, Vec2 to, DebugColor colour) = 0;
};

// Draws every shape of every body in the space: a polygon as its outline, a circle with a
// segment from its centre along the body's rotation. Bodies of one kind share a colour.
void debugDraw(const Space& space, DebugSink& sink);

}  // namespace physics
