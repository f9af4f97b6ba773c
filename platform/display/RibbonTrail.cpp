/*
 * Moves a chain of segments and draws it as one strip of triangles. Each advance copies the
 * followed line onto the first segments and lets the rest ease toward their predecessors.
 * Rendering turns every segment into two vertices, one on each edge of the ribbon. The segment
 * count is fixed at construction, so the index list is built once and the vertices are overwritten
 * in place.
 */
#include "platform/display/RibbonTrail.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/display/Painter.h"

namespace display {
namespace {

// A ratio within [0, 1]; anything else (NaN included) is brought to the nearest end.
double unitRatio(double r) {
    return r >= 0 ? std::min(r, 1.0) : 0.0;
}

void easeToward(RibbonSegment& s, const RibbonSegment& ahead, double f) {
    s.x += (ahead.x - s.x) * f;
    s.y += (ahead.y - s.y) * f;
    s.thickness += (ahead.thickness - s.thickness) * f;
    // The difference is normalised before it is scaled, so the turn follows the normalised angle
    // and not the raw gap between two headings.
    s.rotation = normalizeAngle(s.rotation + normalizeAngle(ahead.rotation - s.rotation) * f);
}

}  // namespace

RibbonTrail::RibbonTrail(TexturePtr texture, int trailSegments, double thickness)
    : texture_(std::move(texture)) {
    if (trailSegments < 2) throw std::invalid_argument("ribbon trail: at least 2 segments");
    const auto n = static_cast<std::size_t>(trailSegments);
    segments_.assign(n, RibbonSegment{0, 0, 0, thickness});
    line_.assign(1, segments_.front());
    vertices_.resize(n * 2);
    indices_.reserve((n - 1) * 6);
    for (int i = 0; i + 1 < trailSegments; ++i) {
        const int a = 2 * i;
        // Even vertices lie on one edge and odd ones on the other. The first pair of segments
        // gives triangles 0, 2, 1 and 1, 2, 3.
        for (int k : {a, a + 2, a + 1, a + 1, a + 2, a + 3}) indices_.push_back(k);
    }
}

void RibbonTrail::setMovingRatio(double ratio) {
    movingRatio_ = unitRatio(ratio);
}
void RibbonTrail::setAlphaRatio(double ratio) {
    alphaRatio_ = unitRatio(ratio);
}

void RibbonTrail::reset(double x, double y) {
    for (auto* list : {&segments_, &line_})
        for (RibbonSegment& s : *list) s.x = x, s.y = y;
}

void RibbonTrail::advanceTime(double seconds) {
    // Written as a negation so that a NaN step is refused along with zero and negative ones.
    if (!playing_ || !(seconds > 0)) return;
    const std::size_t led = std::min(line_.size(), segments_.size());
    std::copy_n(line_.begin(), led, segments_.begin());
    // Closes movingRatio of the gap per 1/60 s whatever the step, so a slowed clock slows the
    // trail with what it follows. Tail first, so each segment eases toward where the one ahead was.
    const double f = 1 - std::pow(1 - movingRatio_, seconds * 60);
    // Stops at 1 at the lowest, even for an empty line, because segment 0 has nothing ahead of it.
    for (std::size_t i = segments_.size() - 1; i >= std::max<std::size_t>(led, 1); --i)
        easeToward(segments_[i], segments_[i - 1], f);
}

Rectangle RibbonTrail::getBounds(const DisplayObject* targetSpace) const {
    double l = INFINITY, t = INFINITY, r = -INFINITY, b = -INFINITY;
    for (const RibbonSegment& s : segments_) {
        // Half the thickness is added on both axes, which covers the cross-section whatever its
        // heading.
        const double h = std::abs(s.thickness) / 2;
        l = std::min(l, s.x - h), t = std::min(t, s.y - h), r = std::max(r, s.x + h),
        b = std::max(b, s.y + h);
    }
    return getTransformationMatrix(targetSpace).transformBounds({l, t, r - l, b - t});
}

void RibbonTrail::render(Painter& painter) {
    const std::size_t n = segments_.size();
    const Rectangle uv = texture_ ? texture_->uv() : Rectangle{0, 0, 1, 1};
    double alpha = 1;
    for (std::size_t i = 0; i < n; ++i, alpha *= alphaRatio_) {
        const RibbonSegment& s = segments_[i];
        // Across the ribbon's course where it has one, else across the segment's own heading.
        const RibbonSegment& ahead = segments_[i == 0 ? 0 : i - 1];
        const RibbonSegment& behind = segments_[std::min(i + 1, n - 1)];
        double dx = ahead.x - behind.x, dy = ahead.y - behind.y;
        double len = std::hypot(dx, dy);
        // Neighbours coincide after a reset, for instance; the heading then supplies a unit
        // direction and avoids a division by zero.
        if (len < 1e-9) dx = std::cos(s.rotation), dy = std::sin(s.rotation), len = 1;
        // The direction turned by a quarter and scaled to half the thickness: a course along x
        // with thickness 10 gives (0, 5), so the edges lie 5 above and 5 below the centre.
        const double nx = -dy / len * s.thickness / 2, ny = dx / len * s.thickness / 2;
        const auto u =
            static_cast<float>(uv.x + uv.width * static_cast<double>(i) / static_cast<double>(n - 1));
        // Alpha shrinks by the ratio per segment; 0.5 gives 255, 128, 64.
        const auto a = static_cast<std::uint8_t>(std::lround(alpha * 255));
        vertices_[2 * i] = {static_cast<float>(s.x - nx), static_cast<float>(s.y - ny), 255, 255, 255, a, u,
                            static_cast<float>(uv.y)};
        vertices_[2 * i + 1] = {
            static_cast<float>(s.x + nx),   static_cast<float>(s.y + ny), 255, 255, 255, a, u,
            static_cast<float>(uv.bottom())};
    }
    static const std::shared_ptr<TextureBase> kNone;
    painter.drawTriangles(vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                          static_cast<int>(indices_.size()), texture_ ? texture_->base() : kNone);
}

}  // namespace display
