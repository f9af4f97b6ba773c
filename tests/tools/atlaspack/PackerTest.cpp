/*
 * Checks the search for the smallest page, which takes piece sizes and a largest side and answers
 * a page size with one rectangle for each piece, in the order given. The tests check rules, not
 * exact positions, so a different layout that keeps them still passes. Page sizes are pinned only
 * for simple input, and pieces that fit on no allowed page must raise PackError.
 */
#include "Packer.h"

#include <gtest/gtest.h>

namespace atlaspack {
namespace {

// The test for v > 0 is needed because 0 would pass the bit test.
bool isPowerOfTwo(int v) {
    return v > 0 && (v & (v - 1)) == 0;
}

// Pieces may touch: one ending at x = 32 and one starting there do not overlap.
bool overlap(const Rect& a, const Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

std::vector<Size> repeat(int count, Size size) {
    return std::vector<Size>(count, size);
}

// The remainders scatter the sizes without a random source, so every run packs the same pieces:
// widths stay within 8 to 97 and heights within 6 to 75, and i = 1 gives 45 × 59.
std::vector<Size> mixed() {
    std::vector<Size> sizes;
    for (int i = 0; i < 60; ++i) sizes.push_back({8 + (i * 37) % 90, 6 + (i * 53) % 70});
    sizes.push_back({802, 602});  // a full-screen backdrop among icons
    sizes.push_back({1, 1});
    return sizes;
}

struct FitCase {
    const char* name;
    std::vector<Size> sizes;
};

TEST(Packer, PlacesEveryPieceInsideAPowerOfTwoPageWithoutOverlap) {
    // The last case fills the largest page exactly, so the limit itself is allowed.
    const FitCase cases[] = {
        {"one piece", {{64, 64}}},
        {"many equal squares", repeat(100, {34, 34})},
        {"long strips", repeat(12, {500, 22})},
        {"tall strips", repeat(12, {22, 500})},
        {"mixed sizes", mixed()},
        {"one full page", {{2048, 2048}}},
    };
    for (const FitCase& c : cases) {
        SCOPED_TRACE(c.name);
        const Packing p = packSmallestPage(c.sizes, 2048);
        EXPECT_TRUE(isPowerOfTwo(p.pageWidth) && isPowerOfTwo(p.pageHeight));
        EXPECT_LE(p.pageWidth, 2048);
        EXPECT_LE(p.pageHeight, 2048);
        ASSERT_EQ(p.placed.size(), c.sizes.size());
        for (std::size_t i = 0; i < p.placed.size(); ++i) {
            // Piece i must come back at index i with width and height unswapped: callers match by
            // position, and pieces are not turned.
            const Rect& r = p.placed[i];
            EXPECT_EQ(r.width, c.sizes[i].width);
            EXPECT_EQ(r.height, c.sizes[i].height);
            EXPECT_TRUE(r.x >= 0 && r.y >= 0 && r.x + r.width <= p.pageWidth &&
                        r.y + r.height <= p.pageHeight)
                << "piece " << i << " leaves the page";
            for (std::size_t j = 0; j < i; ++j) EXPECT_FALSE(overlap(r, p.placed[j])) << i << " and " << j;
        }
    }
}

TEST(Packer, ChoosesTheSmallestPageThatHoldsThePieces) {
    EXPECT_EQ(packSmallestPage({{64, 64}}, 2048).pageWidth, 64);
    const Packing four = packSmallestPage(repeat(4, {32, 32}), 2048);
    // Only the area is pinned: four 32 × 32 pieces fill 4096 pixels, and a 128 × 32 page would do
    // as well.
    EXPECT_EQ(four.pageWidth * four.pageHeight, 64 * 64);
    const Packing wide = packSmallestPage({{300, 20}}, 2048);
    // Each side is rounded up by itself, 300 to 512 and 20 to 32, so the page need not be square.
    EXPECT_EQ(wide.pageWidth, 512);
    EXPECT_EQ(wide.pageHeight, 32);
}

TEST(Packer, FailsWhenNothingHoldsThePiecesOnOneMaximalPage) {
    // The first piece is one pixel too wide. In the last case 1100 · 128 · 32 = 4505600 pixels
    // exceed the page's 4194304, though each piece is small.
    const FitCase cases[] = {
        {"a piece wider than the page", {{2049, 10}}},
        {"two pieces that only fit side by side on a larger page", repeat(2, {1500, 1500})},
        {"more area than the page", repeat(1100, {128, 32})},
    };
    for (const FitCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_THROW(packSmallestPage(c.sizes, 2048), PackError);
    }
}

}  // namespace
}  // namespace atlaspack
