/*
 * Packs rectangles by keeping a list of free rectangles, which may overlap, and putting each piece
 * where it leaves the least room along one side. packSmallestPage lists the candidate pages in
 * order of preference and hands them one by one to packOnPage. That starts from a single free
 * rectangle covering the page and, for each piece from the largest down, asks bestPosition for a
 * spot and then calls place to cut the spot out of the free list. Nothing is kept between calls.
 */
#include "Packer.h"

#include <algorithm>
#include <cstdlib>
#include <numeric>
#include <string>

namespace atlaspack {
namespace {

bool intersects(const Rect& a, const Rect& b) {
    // The comparisons are strict, so rectangles that only share an edge do not intersect: spans 0
    // to 10 and 10 to 20 fail at 10 < 10. Pieces may therefore touch.
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

bool contains(const Rect& outer, const Rect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.width <= outer.x + outer.width &&
           inner.y + inner.height <= outer.y + outer.height;
}

// The parts of `free` that `used` leaves uncovered, as up to four overlapping maximal rectangles.
void splitFree(const Rect& free, const Rect& used, std::vector<Rect>& out) {
    // Expects the two to intersect. A 4 x 3 piece in the corner of a 10 x 10 free rectangle leaves
    // a 6 x 10 strip at x = 4 and a 10 x 7 strip at y = 3; both hold the 6 x 7 corner at (4, 3).
    if (used.x > free.x) out.push_back({free.x, free.y, used.x - free.x, free.height});
    if (used.x + used.width < free.x + free.width) {
        const int x = used.x + used.width;
        out.push_back({x, free.y, free.x + free.width - x, free.height});
    }
    if (used.y > free.y) out.push_back({free.x, free.y, free.width, used.y - free.y});
    if (used.y + used.height < free.y + free.height) {
        const int y = used.y + used.height;
        out.push_back({free.x, y, free.width, free.y + free.height - y});
    }
}

// Because free rectangles overlap, one piece may hit several of them. Each one hit has to be cut,
// or a later piece could be put on top of this one.
void place(std::vector<Rect>& freeRects, const Rect& used) {
    std::vector<Rect> next;
    for (const Rect& f : freeRects) {
        if (intersects(f, used)) {
            splitFree(f, used, next);
        } else {
            next.push_back(f);
        }
    }
    // A rectangle inside another offers no extra room, so it is dropped to keep the list short.
    // The index test matters for equal rectangles: without it they would remove each other and the
    // space would be lost.
    std::vector<Rect> pruned;
    for (std::size_t i = 0; i < next.size(); ++i) {
        bool covered = false;
        for (std::size_t j = 0; j < next.size() && !covered; ++j) {
            // Of two equal rectangles keep the first.
            covered = i != j && contains(next[j], next[i]) && (!(next[i] == next[j]) || j < i);
        }
        if (!covered) pruned.push_back(next[i]);
    }
    freeRects.swap(pruned);
}

bool bestPosition(const std::vector<Rect>& freeRects, Size size, Rect& chosen) {
    bool found = false;
    int bestShort = 0, bestLong = 0;
    for (const Rect& f : freeRects) {
        if (f.width < size.width || f.height < size.height) continue;
        const int dx = f.width - size.width, dy = f.height - size.height;
        const int shortSide = std::min(dx, dy), longSide = std::max(dx, dy);
        // For a 4 x 3 piece, a 6 x 10 rectangle leaves 2 and 7, a 10 x 7 one leaves 6 and 4; the
        // first wins with 2 against 4. The longer leftover breaks ties, and after that the earlier
        // rectangle stays.
        if (!found || shortSide < bestShort || (shortSide == bestShort && longSide < bestLong)) {
            found = true;
            bestShort = shortSide;
            bestLong = longSide;
            chosen = {f.x, f.y, size.width, size.height};
        }
    }
    return found;
}

}  // namespace

bool packOnPage(const std::vector<Size>& sizes, int pageWidth, int pageHeight, std::vector<Rect>& placed) {
    // Indices are sorted instead of the sizes, so that `placed` can be filled in input order. The
    // stable sort leaves equal pieces in input order too.
    std::vector<std::size_t> order(sizes.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        const int sa = std::max(sizes[a].width, sizes[a].height),
                  sb = std::max(sizes[b].width, sizes[b].height);
        if (sa != sb) return sa > sb;
        return sizes[a].width * sizes[a].height > sizes[b].width * sizes[b].height;
    });
    placed.assign(sizes.size(), Rect{});
    std::vector<Rect> freeRects{{0, 0, pageWidth, pageHeight}};
    for (std::size_t i : order) {
        Rect at;
        // On failure `placed` is only partly filled; the assign above resets it when the next page
        // is tried.
        if (!bestPosition(freeRects, sizes[i], at)) return false;
        placed[i] = at;
        place(freeRects, at);
    }
    return true;
}

Packing packSmallestPage(const std::vector<Size>& sizes, int maxSide) {
    long long area = 0;
    int widest = 1, tallest = 1;
    for (const Size& s : sizes) {
        area += static_cast<long long>(s.width) * s.height;
        widest = std::max(widest, s.width);
        tallest = std::max(tallest, s.height);
    }
    std::vector<Size> pages;
    for (int w = 1; w <= maxSide; w *= 2) {
        for (int h = 1; h <= maxSide; h *= 2) {
            // Drops pages that cannot work before any packing is tried: a side shorter than the
            // longest piece, or less area than the pieces need together.
            if (w >= widest && h >= tallest && static_cast<long long>(w) * h >= area) pages.push_back({w, h});
        }
    }
    // Smallest area first, then the squarer page, then the wider one.
    std::sort(pages.begin(), pages.end(), [](Size a, Size b) {
        const long long aa = static_cast<long long>(a.width) * a.height;
        const long long ab = static_cast<long long>(b.width) * b.height;
        if (aa != ab) return aa < ab;
        const int ra = std::abs(a.width - a.height), rb = std::abs(b.width - b.height);
        if (ra != rb) return ra < rb;
        return a.width > b.width;
    });
    Packing packing;
    // Passing the filter is no promise. Pieces of 100 x 20 and 50 x 60 need 5000 px² and allow 128
    // x 64, but the first leaves only 28 x 64 and 128 x 44 free, so the second fails; 128 x 128
    // comes next and holds both.
    for (Size page : pages) {
        if (packOnPage(sizes, page.width, page.height, packing.placed)) {
            packing.pageWidth = page.width;
            packing.pageHeight = page.height;
            return packing;
        }
    }
    throw PackError("does not fit one " + std::to_string(maxSide) + " x " + std::to_string(maxSide) +
                    " page (padding included: widest piece " + std::to_string(widest) + " px, tallest " +
                    std::to_string(tallest) + " px, " + std::to_string(area) + " px² in all)");
}

}  // namespace atlaspack
