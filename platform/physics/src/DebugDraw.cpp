/*
 * Walks the bodies of a space and describes their shapes to a DebugSink in world coordinates. Each
 * body yields one pose and one outline colour, which its shapes share; drawShape then turns their
 * local geometry into circle, segment or polygon calls on the sink.
 */
#include "platform/physics/DebugDraw.h"

#include <array>
#include <cmath>

#include "platform/physics/Space.h"

namespace physics {
namespace {

// Distinct, bright colours; kinds past the end reuse them.
constexpr std::array<std::uint32_t, 8> kPalette = {0xFF4040, 0x40C0FF, 0xFFD040, 0x60E060,
                                                   0xE060FF, 0xFF9030, 0x40FFD0, 0xFFFFFF};
constexpr float kFillAlpha = 0.25f;

struct Pose {
    Vec2 origin;
    double cos = 1.0;
    double sin = 0.0;

    // Rotates first, then moves: with origin (10, 0), cos 0 and sin 1, the local point (2, 0)
    // becomes (10, 2).
    Vec2 toWorld(Vec2 local) const {
        return {origin.x + local.x * cos - local.y * sin, origin.y + local.x * sin + local.y * cos};
    }
};

void drawShape(const Shape& shape, const Pose& pose, DebugColor outline, DebugSink& sink) {
    const DebugColor fill{outline.rgb, kFillAlpha};
    if (shape.kind() == ShapeKind::Circle) {
        const Vec2 centre = pose.toWorld(shape.offset());
        sink.circle(centre, shape.radius(), outline, fill);
        // A spoke along the body's local x axis, since a bare circle would not show its rotation.
        sink.segment(centre, {centre.x + shape.radius() * pose.cos, centre.y + shape.radius() * pose.sin},
                     outline);
        return;
    }
    std::array<Vec2, Shape::kMaxPoints> world{};
    const auto local = shape.points();
    for (std::size_t i = 0; i < local.size(); ++i) world[i] = pose.toWorld(local[i]);
    // Only the filled part of the array is passed, so unused zero entries never become corners.
    sink.polygon(std::span<const Vec2>(world.data(), local.size()), outline, fill);
}

}  // namespace

void debugDraw(const Space& space, DebugSink& sink) {
    for (const Body* body : space.bodies()) {
        const Pose pose{body->position(), std::cos(body->rotation()), std::sin(body->rotation())};
        const DebugColor outline{kPalette[body->callbackType().id() % kPalette.size()], 1.0f};
        for (const Shape& shape : body->shapes()) drawShape(shape, pose, outline, sink);
    }
}

}  // namespace physics
