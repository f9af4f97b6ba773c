#pragma once

#include <array>
#include <cstddef>
#include <initializer_list>
#include <span>

#include "platform/physics/Geometry.h"
#include "platform/physics/InteractionFilter.h"

namespace physics {

enum class ShapeKind { Circle, Polygon };

// The description of one sensor shape in its body's own frame (game units, radians): a plain value
// that Body::addShape turns into the engine's shape. Boxes and rectangles are polygons.
// The factories throw std::invalid_argument on sizes that are not finite and positive and on
// polygons whose points do not span an area.
class Shape {
  public:
    // A polygon keeps at most this many points (its convex hull).
    static constexpr std::size_t kMaxPoints = 8;

    static Shape circle(double radius, Vec2 offset = {}, InteractionFilter filter = {});
    // The convex hull of the points, which is what overlaps are tested against.
    static Shape polygon(std::span<const Vec2> points, InteractionFilter filter = {});
    static Shape polygon(std::initializer_list<Vec2> points, InteractionFilter filter = {});
    // Centred on the body's origin.
    static Shape box(double width, double height, InteractionFilter filter = {});
    static Shape rectangle(Rect rect, InteractionFilter filter = {});

    ShapeKind kind() const { return kind_; }
    const InteractionFilter& filter() const { return filter_; }
    // Circles only.
    double radius() const { return radius_; }
    Vec2 offset() const { return offset_; }
    // Polygons only: the hull, counter-clockwise on a y-up plane (clockwise on the screen).
    std::span<const Vec2> points() const { return {points_.data(), count_}; }

  private:
    Shape() = default;

    ShapeKind kind_ = ShapeKind::Circle;
    InteractionFilter filter_;
    double radius_ = 0.0;
    Vec2 offset_;
    std::array<Vec2, kMaxPoints> points_{};
    std::size_t count_ = 0;
};

}  // namespace physics
