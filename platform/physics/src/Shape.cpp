/*
 * Builds shapes from plain numbers, checking the geometry before a Shape is made. A circle stores
 * its radius and offset, while box, rectangle and the list form of polygon all lead to the span
 * form of polygon, which keeps the convex hull instead of the points as given. Bad geometry throws
 * std::invalid_argument, so no half-built shape is returned.
 */
#include "platform/physics/Shape.h"

#include <chipmunk/chipmunk.h>

#include <cmath>
#include <stdexcept>

namespace physics {
namespace {

// The isfinite test is needed besides the comparison, because NaN <= 0 is false and infinity is
// positive.
void requirePositive(double value, const char* what) {
    if (!std::isfinite(value) || value <= 0.0) throw std::invalid_argument(what);
}

bool isFinite(Vec2 p) {
    return std::isfinite(p.x) && std::isfinite(p.y);
}

// Twice the signed area of the hull; zero when every point lies on one line.
double doubleArea(std::span<const cpVect> hull) {
    // Shoelace sum: the square (0, 0), (2, 0), (2, 2), (0, 2) gives 0 + 4 + 4 + 0 = 8. The sign
    // depends on the winding, so the caller takes the absolute value.
    double sum = 0.0;
    for (std::size_t i = 0; i < hull.size(); ++i) {
        const cpVect& a = hull[i];
        const cpVect& b = hull[(i + 1) % hull.size()];
        sum += a.x * b.y - b.x * a.y;
    }
    return sum;
}

}  // namespace

Shape Shape::circle(double radius, Vec2 offset, InteractionFilter filter) {
    requirePositive(radius, "physics::Shape::circle: radius must be finite and positive");
    if (!isFinite(offset)) throw std::invalid_argument("physics::Shape::circle: offset must be finite");
    Shape shape;
    shape.kind_ = ShapeKind::Circle;
    shape.filter_ = filter;
    shape.radius_ = radius;
    shape.offset_ = offset;
    return shape;
}

Shape Shape::polygon(std::span<const Vec2> points, InteractionFilter filter) {
    if (points.size() < 3 || points.size() > kMaxPoints)
        throw std::invalid_argument("physics::Shape::polygon: needs 3 to 8 points");
    std::array<cpVect, kMaxPoints> given{};
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (!isFinite(points[i]))
            throw std::invalid_argument("physics::Shape::polygon: points must be finite");
        given[i] = cpv(points[i].x, points[i].y);
    }
    std::array<cpVect, kMaxPoints> hull{};
    // The hull drops inner points and may reorder the rest: a square given with its middle point
    // keeps four corners.
    const int count = cpConvexHull(static_cast<int>(points.size()), given.data(), hull.data(), nullptr, 0.0);
    const std::span<const cpVect> hullPoints(hull.data(), static_cast<std::size_t>(count));
    if (count < 3 || std::abs(doubleArea(hullPoints)) <= 1e-12)
        throw std::invalid_argument("physics::Shape::polygon: the points do not span an area");
    Shape shape;
    shape.kind_ = ShapeKind::Polygon;
    shape.filter_ = filter;
    shape.count_ = hullPoints.size();
    for (std::size_t i = 0; i < shape.count_; ++i) shape.points_[i] = {hullPoints[i].x, hullPoints[i].y};
    return shape;
}

Shape Shape::polygon(std::initializer_list<Vec2> points, InteractionFilter filter) {
    return polygon(std::span<const Vec2>(points.begin(), points.size()), filter);
}

// Centred on the body's origin: 4 by 2 becomes the rectangle from (-2, -1) to (2, 1).
Shape Shape::box(double width, double height, InteractionFilter filter) {
    return rectangle({-width / 2.0, -height / 2.0, width, height}, filter);
}

Shape Shape::rectangle(Rect rect, InteractionFilter filter) {
    requirePositive(rect.width, "physics::Shape::rectangle: width must be finite and positive");
    requirePositive(rect.height, "physics::Shape::rectangle: height must be finite and positive");
    const double right = rect.x + rect.width;
    const double bottom = rect.y + rect.height;
    return polygon({{rect.x, rect.y}, {right, rect.y}, {right, bottom}, {rect.x, bottom}}, filter);
}

}  // namespace physics
