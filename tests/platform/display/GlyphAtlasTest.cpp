/*
 * Checks how glyph images are packed into shared texture pages and reach the screen. The packer is
 * tested alone first, for space without overlap and for reuse. The atlas is then filled until it
 * opens a second page, and its regions are inspected pixel by pixel. Last, text fields are drawn
 * on several renderers, with new glyphs added between two frames of the same back end.
 */
#include "platform/display/GlyphAtlas.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Headless.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Fonts.h"
#include "platform/display/Painter.h"
#include "platform/display/RectPacker.h"
#include "platform/display/TextField.h"
#include "platform/runtime/Files.h"

using namespace display;

namespace {
bool overlap(const PackedRect& a, const PackedRect& b) {
    // Rectangles that merely touch do not overlap: one covering 0 to 9 and one starting at 10 fail
    // the strict comparison.
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// A glyph image: a w × h block of full alpha inside a clear margin of 3 pixels.
std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> glyphImage(int w, int h) {
    // The margin is added on both sides, so a 90 × 120 block gives a 96 × 126 image with its ink
    // starting at (3, 3). The caller owns the surface through the returned pointer.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w + 6, h + 6, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(s, nullptr, 0);
    SDL_Rect ink{3, 3, w, h};
    SDL_FillRect(s, &ink, SDL_MapRGBA(s->format, 255, 255, 255, 255));
    return {s, SDL_FreeSurface};
}
}  // namespace

TEST(RectPacker, PlacesWithoutOverlapUntilNothingFitsAndReusesWhatIsGivenBack) {
    RectPacker packer(64, 64);
    std::vector<PackedRect> placed;
    const int sizes[][2] = {{20, 30}, {40, 10}, {7, 7}, {33, 12}, {12, 33}, {16, 16}, {5, 40}, {25, 9}};
    // One round of sizes covers 2522 of the 4096 pixels, so six rounds ask for far more than fits
    // and many inserts come back empty.
    for (int round = 0; round < 6; ++round)
        for (const auto& s : sizes)
            if (auto r = packer.insert(s[0], s[1])) placed.push_back(*r);
    int area = 0;
    for (std::size_t i = 0; i < placed.size(); ++i) {
        const PackedRect& a = placed[i];
        EXPECT_TRUE(a.x >= 0 && a.y >= 0 && a.x + a.width <= 64 && a.y + a.height <= 64);
        for (std::size_t j = i + 1; j < placed.size(); ++j)
            EXPECT_FALSE(overlap(a, placed[j])) << i << " " << j;
        area += a.width * a.height;
    }
    // At least 70 percent of the page must be used, that is more than 2867 pixels, so a packer
    // that gives up early fails.
    EXPECT_GT(area, 64 * 64 * 7 / 10);
    EXPECT_FALSE(packer.insert(65, 1));

    // Four squares fill the page exactly, so not even one pixel fits. The square given back is
    // then the only free place, and the next insert must return its very position.
    RectPacker quarters(64, 64);
    std::vector<PackedRect> four;
    for (int i = 0; i < 4; ++i) four.push_back(quarters.insert(32, 32).value_or(PackedRect{}));
    EXPECT_FALSE(quarters.insert(1, 1));
    quarters.release(four[2]);
    const auto again = quarters.insert(32, 32);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->x, four[2].x);
    EXPECT_EQ(again->y, four[2].y);
}

TEST(GlyphAtlas, APageGrowsThenAnotherOpensAndRegionsKeepTheirPixelsAndAClearBorder) {
    GlyphAtlas atlas;
    auto image = glyphImage(90, 120);
    std::vector<TexturePtr> regions;
    const std::size_t smallest = GlyphAtlas::kFirstPageSide * GlyphAtlas::kFirstPageSide * 4;
    const std::size_t largest = GlyphAtlas::kPageSide * GlyphAtlas::kPageSide * 4;
    // The assertion inside also ends the loop if the atlas refuses an image, since without a new
    // region the page count might never reach 2.
    while (atlas.pageCount() < 2) {
        // The rectangle marks the ink within the image. The region that comes back is one pixel
        // larger on every side, 92 × 122, and that rim is clear.
        regions.push_back(atlas.add(image.get(), {3, 3, 90, 120}));
        ASSERT_TRUE(regions.back());
        if (regions.size() == 1) {
            EXPECT_EQ(atlas.pixelBytes(), smallest);
        }
    }
    EXPECT_EQ(atlas.pixelBytes(), largest + smallest);  // the first grew to its largest before the second
    for (const TexturePtr& r : regions) {
        const Rectangle& at = r->regionInBase();
        EXPECT_EQ(at.width, 92);
        EXPECT_EQ(at.height, 122);
        // The shared pointer is held in a variable so that the surface outlives the raw pointer
        // taken from it.
        const std::shared_ptr<SDL_Surface> pixels = r->base()->pixels();
        SDL_Surface* page = pixels.get();
        const int x = static_cast<int>(at.x), y = static_cast<int>(at.y);
        // pixelAt() gives the alpha in the lowest byte and the colour in the three above it.
        EXPECT_EQ(pixelAt(page, x, y) & 0xFF, 0u);            // the border
        EXPECT_EQ(pixelAt(page, x + 1, y + 1) & 0xFF, 255u);  // the ink
        EXPECT_EQ(pixelAt(page, x + 1, y + 1) >> 8, 0xFFFFFFu);
    }
    // Regions of one page keep a clear pixel between them: no linear sample reaches a neighbour.
    for (std::size_t i = 0; i < regions.size(); ++i)
        for (std::size_t j = i + 1; j < regions.size(); ++j) {
            if (regions[i]->base() != regions[j]->base()) continue;
            const Rectangle a = regions[i]->regionInBase(), b = regions[j]->regionInBase();
            // One region is grown by a pixel on every side, 92 + 2 by 122 + 2. If it still misses
            // the other, at least one pixel lies between them.
            const PackedRect grownA{static_cast<int>(a.x) - 1, static_cast<int>(a.y) - 1, 94, 124};
            EXPECT_FALSE(overlap(grownA, {static_cast<int>(b.x), static_cast<int>(b.y), 92, 122}));
        }
    // The loop stopped at the first region on the second page, so keeping only the first region
    // leaves that page without users. It goes away in releaseUnused().
    regions.resize(1);  // every region on the second page let go
    atlas.releaseUnused();
    EXPECT_EQ(atlas.pageCount(), 1);
}

// Pages are made while the game runs: their pixels stay, so that a new renderer (a lost GPU
// context) draws the same text, and a glyph added after an upload reaches that upload.
TEST(GlyphAtlas, TextDrawsTheSameOnANewRendererAndGlyphsAddedLaterShow) {
    auto bytes = runtime::files::read("/usr/share/fonts/truetype/open-sans/OpenSans-Bold.ttf");
    ASSERT_TRUE(bytes);
    Fonts::registerOutlineFont("Bold", std::make_shared<std::vector<std::uint8_t>>(*bytes));
    auto root = std::make_shared<DisplayObjectContainer>();
    auto first = std::make_shared<TextField>(200, 40, "Fulmix", "Bold", 24, 0xFFFFFF);
    root->addChild(first);
    display::testing::Picture before(*root, 200, 80);
    // The second picture draws the same field again. Glyph pixels lost after the first drawing
    // would show as a lower count.
    display::testing::Picture again(*root, 200, 80);
    EXPECT_GT(before.countNot(0x000000), 100);
    EXPECT_EQ(again.countNot(0x000000), before.countNot(0x000000));

    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 200, 80, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
    {
        SdlBackend backend(renderer, false);
        Painter painter(backend);
        // State is pushed for the root and popped again around its render call, all between
        // begin() and finish().
        auto draw = [&] {
            painter.begin(Matrix{}, PixelRect{0, 0, 200, 80}, 0x000000);
            painter.pushState(*root);
            root->render(painter);
            painter.popState();
            painter.finish();
        };
        draw();
        // The first draw has uploaded a page without these letters. The second runs on the same
        // back end, so they show only if the changed page is uploaded again.
        auto second = std::make_shared<TextField>(200, 40, "QWZ", "Bold", 24, 0xFFFFFF);  // new glyphs
        second->setY(40);
        root->addChild(second);
        draw();
    }
    int lower = 0;
    // Only the second field reaches below y = 40, and its text is white, so bright red bytes in
    // these rows count its glyphs.
    for (int y = 40; y < 80; ++y)
        for (int x = 0; x < 200; ++x) lower += (pixelAt(target, x, y) >> 24) > 128;
    EXPECT_GT(lower, 100);
    // The back end is gone with its block by now. The renderer draws into the surface, so it must
    // be destroyed before the surface is freed.
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(target);
    Fonts::clear();
}
