/*
 * Positions are transformed to target pixels on the CPU and queued in vertices_ and indices_, so
 * objects under different matrices can share one back-end call. begin() must run first, because
 * drawing and pushState() read states_.back(), which the root state pushed there provides. Both
 * draw methods go through prepare(), which flushes when the queued triangles cannot be joined by
 * the new ones. Clip changes flush as well, since the back end holds one clip at a time, and
 * finish() sends what is left.
 */
#include "platform/display/Painter.h"

#include <algorithm>
#include <cmath>

namespace display {
namespace {
std::uint8_t channel(std::uint32_t rgb, int shift) { return static_cast<std::uint8_t>((rgb >> shift) & 0xFF); }
// Clamping comes before rounding so that an alpha above 1 cannot wrap in the byte; 0.5 becomes
// 127.5 and rounds to 128.
std::uint8_t alphaByte(double a) { return static_cast<std::uint8_t>(std::lround(std::clamp(a, 0.0, 1.0) * 255.0)); }
// Room for 4096 quads; each has 6 indices for 4 vertices, hence the 3/2 in the index reserve.
constexpr std::size_t kBatchVertices = 16384;
}  // namespace

Painter::Painter(RenderBackend& backend) : backend_(backend) {
    states_.reserve(64);
    clips_.reserve(16);
    vertices_.reserve(kBatchVertices);
    indices_.reserve(kBatchVertices * 3 / 2);
}

void Painter::begin(const Matrix& stageToPixels, std::optional<PixelRect> clip, std::uint32_t clearRgb) {
    states_.clear();
    states_.push_back({stageToPixels, 1.0, BlendMode::Normal});
    clips_.clear();
    if (clip) clips_.push_back(*clip);
    backend_.beginFrame(clearRgb);
    // Runs without a viewport too, telling the back end explicitly that nothing is clipped.
    applyClip();
}

void Painter::finish() {
    flush();
    backend_.endFrame();
}

void Painter::pushState(const DisplayObject& o) {
    const State& top = states_.back();
    BlendMode b = o.blendMode() == BlendMode::Auto ? top.blend : o.blendMode();
    // The object's own matrix applies first, then the parent's. Alphas multiply, so 0.5 inside 0.5
    // draws at 0.25.
    states_.push_back({o.transformationMatrix().then(top.matrix), top.alpha * o.alpha(), b});
}

void Painter::popState() {
    // The root state stays, so states_.back() remains valid after a surplus pop.
    if (states_.size() > 1) states_.pop_back();
}

void Painter::flush() {
    if (indices_.empty()) return;
    backend_.drawTriangles(batchTexture_, batchBlend_, vertices_.data(), static_cast<int>(vertices_.size()),
                           indices_.data(), static_cast<int>(indices_.size()));
    vertices_.clear();
    indices_.clear();
}

void Painter::prepare(const std::shared_ptr<TextureBase>& texture, BlendMode mode, int vertices) {
    // The vertex limit is not a hard cap: a mesh larger than it gets a batch of its own and the
    // vectors grow.
    if (texture != batchTexture_ || mode != batchBlend_ ||
        vertices_.size() + static_cast<std::size_t>(vertices) > kBatchVertices) {
        flush();
        batchTexture_ = texture;
        batchBlend_ = mode;
    }
}

void Painter::drawQuad(const Rectangle& rect, const std::uint32_t colors[4], double alphaMul, const Texture* texture) {
    const State& s = states_.back();
    const double a = s.alpha * alphaMul;
    // Returning before prepare() keeps an invisible quad from breaking the batch.
    if (a <= 0) return;
    static const std::shared_ptr<TextureBase> kNone;
    prepare(texture ? texture->base() : kNone, s.blend, 4);

    Rectangle r = rect;
    float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
    if (texture) {
        // A trimmed picture covers only its region within the frame.
        if (const auto& f = texture->frame()) {
            // With a rect 200 wide at x 0, a frame 100 wide at x -10 and a region 50 wide, the
            // scale is 2 and the picture covers 100 units from x 20.
            double sx = rect.width / f->width, sy = rect.height / f->height;
            r = {rect.x - f->x * sx, rect.y - f->y * sy, texture->regionInBase().width * sx,
                 texture->regionInBase().height * sy};
        }
        Rectangle uv = texture->uv();
        u0 = static_cast<float>(uv.x), v0 = static_cast<float>(uv.y);
        u1 = static_cast<float>(uv.x + uv.width), v1 = static_cast<float>(uv.y + uv.height);
    }
    const std::uint8_t ab = alphaByte(a);
    const double xs[4] = {r.x, r.right(), r.x, r.right()};
    const double ys[4] = {r.y, r.y, r.bottom(), r.bottom()};
    const float us[4] = {u0, u1, u0, u1}, vs[4] = {v0, v0, v1, v1};
    // Taken after prepare(), which may have emptied vertices_.
    const int first = static_cast<int>(vertices_.size());
    for (int i = 0; i < 4; ++i) {
        Point p = s.matrix.apply(xs[i], ys[i]);
        vertices_.push_back({static_cast<float>(p.x), static_cast<float>(p.y), channel(colors[i], 16),
                             channel(colors[i], 8), channel(colors[i], 0), ab, us[i], vs[i]});
    }
    for (int i : {0, 1, 2, 1, 3, 2}) indices_.push_back(first + i);
}

void Painter::drawTriangles(const Vertex* local, int vertexCount, const int* indices, int indexCount,
                            const std::shared_ptr<TextureBase>& texture) {
    const State& s = states_.back();
    if (s.alpha <= 0 || vertexCount <= 0) return;
    prepare(texture, s.blend, vertexCount);
    const int first = static_cast<int>(vertices_.size());
    for (int i = 0; i < vertexCount; ++i) {
        Vertex v = local[i];
        Point p = s.matrix.apply(v.x, v.y);
        v.x = static_cast<float>(p.x);
        v.y = static_cast<float>(p.y);
        // Vertex and state alpha multiply: 128 under a state alpha of 0.5 gives 64.
        v.a = alphaByte(v.a / 255.0 * s.alpha);
        vertices_.push_back(v);
    }
    for (int i = 0; i < indexCount; ++i) indices_.push_back(first + indices[i]);
}

void Painter::pushClip(const Rectangle& rect) {
    Rectangle onScreen = states_.back().matrix.transformBounds(rect);
    // Edges round outwards so partly covered pixels stay: 10.2 to 20.5 becomes 10 to 21, width 11.
    PixelRect px{static_cast<int>(std::floor(onScreen.x)), static_cast<int>(std::floor(onScreen.y)),
                 static_cast<int>(std::ceil(onScreen.right())) - static_cast<int>(std::floor(onScreen.x)),
                 static_cast<int>(std::ceil(onScreen.bottom())) - static_cast<int>(std::floor(onScreen.y))};
    if (!clips_.empty()) {
        const PixelRect& o = clips_.back();
        int l = std::max(px.x, o.x), t = std::max(px.y, o.y);
        int r = std::min(px.x + px.w, o.x + o.w), b = std::min(px.y + px.h, o.y + o.h);
        // Clips that do not meet give a size of 0, not a negative one.
        px = {l, t, std::max(0, r - l), std::max(0, b - t)};
    }
    // Triangles already queued belong to the old clip and must be drawn before it changes.
    flush();
    clips_.push_back(px);
    applyClip();
}

void Painter::popClip() {
    flush();
    // The viewport from begin() lies on this same stack, so each pop must match a push.
    if (!clips_.empty()) clips_.pop_back();
    applyClip();
}

void Painter::applyClip() {
    if (clips_.empty()) backend_.setClip(std::nullopt);
    else backend_.setClip(clips_.back());
}

}  // namespace display
