/*
 * Keeps a list of free rectangles, which may overlap one another, and hands out space from it. An
 * insertion picks one free rectangle, places the new one in its top-left corner and then cuts the
 * used area out of every entry it touches. Released area and area gained by growth go back through
 * one path, which drops what is already covered. No entry lies inside another, and each change to
 * the list keeps it so.
 */
#include "platform/display/RectPacker.h"

#include <algorithm>

namespace display {
namespace {
int right(const PackedRect& r) {
    return r.x + r.width;
}
int bottom(const PackedRect& r) {
    return r.y + r.height;
}

// The comparisons are strict, so rectangles that only share an edge do not overlap: one ending at
// x = 10 and one starting there can both stay.
bool overlap(const PackedRect& a, const PackedRect& b) {
    return a.x < right(b) && b.x < right(a) && a.y < bottom(b) && b.y < bottom(a);
}

bool inside(const PackedRect& inner, const PackedRect& outer) {
    return inner.x >= outer.x && inner.y >= outer.y && right(inner) <= right(outer) &&
           bottom(inner) <= bottom(outer);
}
}  // namespace

RectPacker::RectPacker(int pageWidth, int pageHeight) : width_(pageWidth), height_(pageHeight) {
    free_.push_back({0, 0, pageWidth, pageHeight});
}

std::optional<PackedRect> RectPacker::insert(int width, int height) {
    if (width <= 0 || height <= 0) return std::nullopt;
    std::optional<PackedRect> best;
    int bestShort = 0, bestLong = 0;
    for (const PackedRect& f : free_) {
        const int spareW = f.width - width, spareH = f.height - height;
        if (spareW < 0 || spareH < 0) continue;
        const int shortSide = std::min(spareW, spareH), longSide = std::max(spareW, spareH);
        // The smaller leftover decides, then the larger one, and on a full tie the earlier entry
        // stays. For 30 × 20, a free 32 × 60 leaves 2 and 40 and beats a free 40 × 25, which
        // leaves 10 and 5.
        if (best && (shortSide > bestShort || (shortSide == bestShort && longSide >= bestLong))) continue;
        best = PackedRect{f.x, f.y, width, height};
        bestShort = shortSide;
        bestLong = longSide;
    }
    if (best) occupy(*best);
    return best;
}

void RectPacker::release(const PackedRect& rect) {
    for (const PackedRect& f : free_)
        if (inside(rect, f)) return;
    std::erase_if(free_, [&](const PackedRect& f) { return inside(f, rect); });
    free_.push_back(rect);
}

void RectPacker::grow(int pageWidth, int pageHeight) {
    // Both strips are measured from the old size, so the fields change last. From 100 × 100 to 150
    // × 120 the gains are 50 × 120 at the right and 150 × 20 at the bottom, overlapping in the
    // corner.
    if (pageWidth > width_) release({width_, 0, pageWidth - width_, pageHeight});
    if (pageHeight > height_) release({0, height_, pageWidth, pageHeight - height_});
    width_ = std::max(width_, pageWidth);
    height_ = std::max(height_, pageHeight);
}

// Each free rectangle the new one overlaps gives way to the up to four strips around it. No free
// rectangle lies inside another before, so only the strips need comparing.
void RectPacker::occupy(const PackedRect& used) {
    std::vector<PackedRect> kept, strips;
    kept.reserve(free_.size());
    for (const PackedRect& f : free_) {
        if (!overlap(f, used)) {
            kept.push_back(f);
            continue;
        }
        // Strips run the full length of the free rectangle. Placing 30 × 20 at the corner of a
        // free 100 × 100 leaves 70 × 100 at the right and 100 × 80 below.
        if (used.x > f.x) strips.push_back({f.x, f.y, used.x - f.x, f.height});
        if (right(used) < right(f)) strips.push_back({right(used), f.y, right(f) - right(used), f.height});
        if (used.y > f.y) strips.push_back({f.x, f.y, f.width, used.y - f.y});
        if (bottom(used) < bottom(f))
            strips.push_back({f.x, bottom(used), f.width, bottom(f) - bottom(used)});
    }
    free_.swap(kept);
    for (std::size_t i = 0; i < strips.size(); ++i) {
        bool covered = false;
        for (const PackedRect& f : free_) covered = covered || inside(strips[i], f);
        // Of two equal strips the first stays.
        for (std::size_t j = 0; j < strips.size() && !covered; ++j)
            covered = j != i && inside(strips[i], strips[j]) && (!inside(strips[j], strips[i]) || j < i);
        if (!covered) free_.push_back(strips[i]);
    }
}

}  // namespace display
