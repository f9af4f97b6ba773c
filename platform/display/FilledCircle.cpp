/*
 * Draws a disc as a fan of triangles around its centre. The mesh is rebuilt when the radius
 * changes and only recoloured when the colour does, so render() just hands over the stored arrays.
 * Hit tests use the exact radius, not the mesh.
 */
#include "platform/display/FilledCircle.h"

#include <algorithm>
#include <cmath>

#include "platform/display/Painter.h"

namespace display {
namespace {
// Rim points about 4 units apart, so the outline looks round at any size the game uses.
int rimPoints(double radius) {
    // Radius 50 gives 79 points and radius 5 is raised to 16. Above a radius of about 81 the cap
    // of 128 holds and the points move further apart.
    return std::clamp(static_cast<int>(std::ceil(2 * kPi * radius / 4)), 16, 128);
}
}  // namespace

FilledCircle::FilledCircle(double radius, std::uint32_t rgb)
    : radius_(std::max(0.0, radius)), rgb_(rgb & 0xFFFFFF) {
    build();
}

void FilledCircle::setRadius(double radius) {
    radius_ = radius > 0 ? radius : 0;
    build();
}

void FilledCircle::setColor(std::uint32_t rgb) {
    rgb_ = rgb & 0xFFFFFF;
    for (Vertex& v : vertices_) {
        v.r = static_cast<std::uint8_t>(rgb_ >> 16), v.g = static_cast<std::uint8_t>(rgb_ >> 8);
        v.b = static_cast<std::uint8_t>(rgb_);
    }
}

void FilledCircle::build() {
    const int n = rimPoints(radius_);
    vertices_.assign(static_cast<std::size_t>(n) + 1, Vertex{0, 0, 0, 0, 0, 255, 0, 0});
    indices_.clear();
    for (int i = 0; i < n; ++i) {
        const double a = 2 * kPi * i / n;
        Vertex& v = vertices_[static_cast<std::size_t>(i) + 1];
        v.x = static_cast<float>(std::cos(a) * radius_);
        v.y = static_cast<float>(std::sin(a) * radius_);
        // The modulo closes the fan: with 16 rim points the last triangle is 0, 16, 1.
        for (int k : {0, i + 1, (i + 1) % n + 1}) indices_.push_back(k);
    }
    // The assign above reset the vertex colours, so they are written again.
    setColor(rgb_);
}

Rectangle FilledCircle::getBounds(const DisplayObject* targetSpace) const {
    return getTransformationMatrix(targetSpace)
        .transformBounds({-radius_, -radius_, 2 * radius_, 2 * radius_});
}

DisplayObject* FilledCircle::hitTest(Point local) {
    if (!visible() || !touchable()) return nullptr;
    // A radius of 0 takes no touch, not even at the exact centre.
    return radius_ > 0 && local.x * local.x + local.y * local.y <= radius_ * radius_ ? this : nullptr;
}

void FilledCircle::render(Painter& painter) {
    if (radius_ <= 0) return;
    static const std::shared_ptr<TextureBase> kNone;
    painter.drawTriangles(vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                          static_cast<int>(indices_.size()), kNone);
}

}  // namespace display
