/*
 * Turns debug shapes into coloured triangles that a display object paints. The sink calls circle,
 * polygon and segment all end in Layer::fan, which appends vertices and indices to the pending
 * buffers. A flush makes those the shown buffers, and render reads only the shown ones. Drawn
 * geometry therefore appears at the next flush, and several draws add up until a clear or flush.
 */
#include "platform/physics/DisplayDebugDraw.h"

#include <array>
#include <cmath>
#include <vector>

#include "platform/display/Painter.h"

namespace physics {
namespace {

constexpr int kCirclePoints = 24;
constexpr double kLineWidth = 1.5;
constexpr double kTurn = 6.283185307179586;

display::Vertex vertex(Vec2 p, DebugColor c) {
    // Clamping before scaling keeps the value within a byte: 0.25 gives 63.75, rounded to 64.
    const double a = std::lround(std::fmin(1.0, std::fmax(0.0, c.alpha)) * 255);
    return {static_cast<float>(p.x),
            static_cast<float>(p.y),
            static_cast<std::uint8_t>(c.rgb >> 16),
            static_cast<std::uint8_t>(c.rgb >> 8),
            static_cast<std::uint8_t>(c.rgb),
            static_cast<std::uint8_t>(a),
            0,
            0};
}

}  // namespace

// Untextured triangles, kept in two buffers: the frame being drawn and the one shown.
class DisplayDebugDraw::Layer : public display::DisplayObject {
  public:
    Layer(double w, double h) : width_(w), height_(h) {}

    // Triangles fan out from the first point, which suits convex outlines. Indices start at the
    // number of vertices already pending: four points added after ten others give 10 11 12 and 10
    // 12 13.
    void fan(std::span<const Vec2> points, DebugColor c) {
        if (points.size() < 3 || c.alpha <= 0) return;
        const int first = static_cast<int>(pending_.size());
        for (Vec2 p : points) pending_.push_back(vertex(p, c));
        for (int i = 1; i + 1 < static_cast<int>(points.size()); ++i)
            for (int k : {first, first + i, first + i + 1}) pendingIndices_.push_back(k);
    }
    void line(Vec2 a, Vec2 b, DebugColor c) {
        const double len = std::hypot(b.x - a.x, b.y - a.y);
        if (len <= 0 || c.alpha <= 0) return;
        // The line's normal, scaled to half the width: from (0, 0) to (10, 0) it is (0, 0.75), so
        // the quad spans y from -0.75 to 0.75. The length check above prevents a division by zero.
        const double nx = -(b.y - a.y) / len * kLineWidth / 2, ny = (b.x - a.x) / len * kLineWidth / 2;
        const std::array<Vec2, 4> quad = {
            {{a.x + nx, a.y + ny}, {b.x + nx, b.y + ny}, {b.x - nx, b.y - ny}, {a.x - nx, a.y - ny}}};
        fan(quad, c);
    }
    void outline(std::span<const Vec2> points, DebugColor c) {
        // The modulo joins the last point back to the first.
        for (std::size_t i = 0; i < points.size(); ++i) line(points[i], points[(i + 1) % points.size()], c);
    }
    void clear() {
        pending_.clear();
        pendingIndices_.clear();
    }
    // Swapping hands the old shown buffers back for refilling, so their capacity is reused. A
    // flush with nothing pending leaves the layer empty.
    void flush() {
        pending_.swap(shown_);
        pendingIndices_.swap(shownIndices_);
        clear();
    }

    display::Rectangle getBounds(const DisplayObject* targetSpace) const override {
        return getTransformationMatrix(targetSpace).transformBounds({0, 0, width_, height_});
    }
    DisplayObject* hitTest(display::Point) override { return nullptr; }
    void render(display::Painter& painter) override {
        if (shownIndices_.empty()) return;
        static const std::shared_ptr<display::TextureBase> kNone;
        painter.pushClip({0, 0, width_, height_});
        painter.drawTriangles(shown_.data(), static_cast<int>(shown_.size()), shownIndices_.data(),
                              static_cast<int>(shownIndices_.size()), kNone);
        painter.popClip();
    }

  private:
    double width_, height_;
    std::vector<display::Vertex> pending_, shown_;
    std::vector<int> pendingIndices_, shownIndices_;
};

DisplayDebugDraw::DisplayDebugDraw(double width, double height)
    : layer_(std::make_shared<Layer>(width, height)), display_(layer_) {}

DisplayDebugDraw::~DisplayDebugDraw() = default;

void DisplayDebugDraw::clear() {
    layer_->clear();
}
void DisplayDebugDraw::draw(const Space& space) {
    debugDraw(space, *this);
}
void DisplayDebugDraw::flush() {
    layer_->flush();
}

void DisplayDebugDraw::circle(Vec2 centre, double radius, DebugColor outline, DebugColor fill) {
    std::array<Vec2, kCirclePoints> rim{};
    for (int i = 0; i < kCirclePoints; ++i) {
        const double a = kTurn * i / kCirclePoints;
        rim[static_cast<std::size_t>(i)] = {centre.x + std::cos(a) * radius, centre.y + std::sin(a) * radius};
    }
    // The fill goes in first because triangles are drawn in index order, and the outline belongs
    // on top.
    layer_->fan(rim, fill);
    layer_->outline(rim, outline);
}

void DisplayDebugDraw::polygon(std::span<const Vec2> points, DebugColor outline, DebugColor fill) {
    layer_->fan(points, fill);
    layer_->outline(points, outline);
}

void DisplayDebugDraw::segment(Vec2 from, Vec2 to, DebugColor colour) {
    layer_->line(from, to, colour);
}

}  // namespace physics
