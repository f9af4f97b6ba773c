/*
 * Plain value types for layout, hit testing and drawing. Matrices map points and rectangles
 * between coordinate spaces, are chained with then() and reversed with inverted().
 */
#pragma once
// Points, rectangles and 2D affine matrices in stage units (y grows downwards).
#include <algorithm>
#include <cmath>

namespace display {

struct Point {
    double x = 0, y = 0;
};

struct Rectangle {
    double x = 0, y = 0, width = 0, height = 0;

    double left() const { return x; }
    double top() const { return y; }
    double right() const { return x + width; }
    double bottom() const { return y + height; }
    bool isEmpty() const { return width <= 0 || height <= 0; }
    // The right and bottom edges are outside, so of two rectangles side by side only one contains
    // a point on their shared edge.
    bool contains(double px, double py) const { return px >= x && py >= y && px < x + width && py < y + height; }
    // Empty rectangles count too: an all-zero one joined with {10, 10, 5, 5} gives {0, 0, 15, 15}.
    Rectangle united(const Rectangle& o) const {
        double l = std::min(x, o.x), t = std::min(y, o.y);
        return {l, t, std::max(right(), o.right()) - l, std::max(bottom(), o.bottom()) - t};
    }
    Rectangle intersected(const Rectangle& o) const {
        double l = std::max(x, o.x), t = std::max(y, o.y);
        double r = std::min(right(), o.right()), b = std::min(bottom(), o.bottom());
        // Rectangles that are apart or merely touch give zero size, not a negative one.
        if (r <= l || b <= t) return {l, t, 0, 0};
        return {l, t, r - l, b - t};
    }
    bool operator==(const Rectangle&) const = default;
};

// | a c tx |
// | b d ty |
struct Matrix {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    Point apply(double x, double y) const { return {a * x + c * y + tx, b * x + d * y + ty}; }
    // this, then `next` (next ∘ this).
    Matrix then(const Matrix& n) const {
        // Order matters: scaling by 2 then moving by 10 takes x 3 to 16, the reverse takes it to
        // 26.
        return {n.a * a + n.c * b, n.b * a + n.d * b, n.a * c + n.c * d, n.b * c + n.d * d,
                n.a * tx + n.c * ty + n.tx, n.b * tx + n.d * ty + n.ty};
    }
    Matrix inverted() const {
        double det = a * d - b * c;
        // A flattened matrix has no inverse; this result sends every point to (-tx, -ty) and
        // avoids dividing by zero.
        if (det == 0) return {0, 0, 0, 0, -tx, -ty};
        double ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
        return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
    }
    static Matrix translation(double x, double y) { return {1, 0, 0, 1, x, y}; }
    static Matrix scaling(double sx, double sy) { return {sx, 0, 0, sy, 0, 0}; }
    // The bounding box of a local rectangle once transformed.
    Rectangle transformBounds(const Rectangle& r) const {
        // All four corners are needed because a rotation can make any of them the extreme: a
        // quarter turn takes {0, 0, 10, 4} to {-4, 0, 4, 10}.
        Point p[4] = {apply(r.x, r.y), apply(r.right(), r.y), apply(r.x, r.bottom()), apply(r.right(), r.bottom())};
        double l = p[0].x, t = p[0].y, rr = p[0].x, bb = p[0].y;
        for (const Point& q : p) {
            l = std::min(l, q.x), t = std::min(t, q.y), rr = std::max(rr, q.x), bb = std::max(bb, q.y);
        }
        return {l, t, rr - l, bb - t};
    }
};

constexpr double kPi = 3.14159265358979323846;

// Keeps an angle within [−π, π].
inline double normalizeAngle(double r) {
    if (!std::isfinite(r)) return r;
    if (r < -kPi || r > kPi) {
        // The remainder keeps the sign and stays below a full turn, so one correction is enough: 4
        // becomes about -2.28.
        r = std::fmod(r, 2 * kPi);
        if (r < -kPi) r += 2 * kPi;
        if (r > kPi) r -= 2 * kPi;
    }
    return r;
}

}  // namespace display
