/*
 * A LayoutGroup places its children by the Layout it was given, and these tests compare the
 * resulting bounds with positions worked out by hand. A table covers the vertical, horizontal and
 * tiled layouts with a fresh group for each row. The remaining tests cover an item whose drawing
 * starts away from its origin, and the moments at which a group lays out again: at once after an
 * add, at validate after a removal or a changed setting.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "platform/display/Quad.h"
#include "platform/ui/LayoutGroup.h"

using namespace ui;
using display::Quad;

namespace {
struct Slot {
    double x, y;
};
// A box side of 0 means that the group has no fixed size on that axis and takes the items' size.
// The content size includes the padding but not the spare room in the box. The layout is held as a
// function so that each case builds its own.
struct LayoutCase {
    const char* name;
    std::function<std::shared_ptr<Layout>()> layout;
    double boxW, boxH;
    std::vector<Size> items;
    std::vector<Slot> expected;  // top left of each item's bounds
    Size content;
};

// Works for a layout class with these four public fields. It sets them all, so no case depends on
// a class's defaults.
template <class L>
std::shared_ptr<Layout> make(double gap, Padding pad, HorizontalAlign h, VerticalAlign v) {
    auto l = std::make_shared<L>();
    l->gap = gap;
    l->padding = pad;
    l->horizontalAlign = h;
    l->verticalAlign = v;
    return l;
}
using H = HorizontalAlign;
using V = VerticalAlign;

// In the first case the padding is 10 at the top and 20 at the left, so 180 of the 200 are free
// and the item 100 wide starts at 20 + 80 / 2 = 60. In the wrapped case four tiles of 50 with gaps
// of 10 take 230 of the 260, and a fifth would need 290. The spare 30 is halved, so rows start at
// 15. The small item goes in the second row at x 15 + (50 - 30) / 2 = 25 and y 42 + (32 - 20) / 2
// = 48.
const LayoutCase kCases[] = {
    {"vertical, padded, centred in its width",
     [] {
         return make<VerticalLayout>(5, {10, 0, 0, 20}, H::Center, V::Top);
     },
     200,
     0,
     {{100, 20}, {50, 30}},
     {{60, 10}, {85, 35}},
     {120, 65}},
    {"vertical, right-aligned to the widest item",
     [] { return make<VerticalLayout>(0, {}, H::Right, V::Top); },
     0,
     0,
     {{100, 20}, {50, 30}},
     {{0, 0}, {50, 20}},
     {100, 50}},
    {"vertical, column in the middle of its height",
     [] { return make<VerticalLayout>(5, {}, H::Left, V::Middle); },
     0,
     100,
     {{100, 20}, {50, 30}},
     {{0, 22.5}, {0, 47.5}},
     {100, 55}},
    {"vertical, taller than its box starts at the top",
     [] { return make<VerticalLayout>(0, {}, H::Left, V::Bottom); },
     0,
     30,
     {{10, 20}, {10, 20}},
     {{0, 0}, {0, 20}},
     {10, 40}},
    {"horizontal, items centred on its height",
     [] { return make<HorizontalLayout>(10, {}, H::Left, V::Middle); },
     0,
     40,
     {{100, 20}, {50, 30}},
     {{0, 10}, {110, 5}},
     {160, 30}},
    {"horizontal, row centred in its width",
     [] { return make<HorizontalLayout>(10, {}, H::Center, V::Top); },
     300,
     0,
     {{100, 20}, {50, 30}},
     {{70, 0}, {180, 0}},
     {160, 30}},
    {"tiled rows wrap at the width, small items centred in their tile",
     [] { return make<TiledRowsLayout>(10, {}, H::Center, V::Top); },
     260,
     0,
     {{50, 32}, {50, 32}, {50, 32}, {50, 32}, {30, 20}},
     {{15, 0}, {75, 0}, {135, 0}, {195, 0}, {25, 48}},
     {230, 74}},
    {"tiled rows without a width make one row",
     [] {
         return make<TiledRowsLayout>(2, {1, 1, 1, 1}, H::Left, V::Top);
     },
     0,
     0,
     {{10, 10}, {10, 10}, {10, 10}},
     {{1, 1}, {13, 1}, {25, 1}},
     {36, 12}},
    {"tiled rows with a box height centre the block",
     [] { return make<TiledRowsLayout>(0, {}, H::Left, V::Middle); },
     20,
     50,
     {{10, 10}, {10, 10}, {10, 10}},
     {{0, 15}, {10, 15}, {0, 25}},
     {20, 20}},
};
}  // namespace

TEST(Layout, PlacesItemsByGapPaddingAndAlignment) {
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        auto group = std::make_shared<LayoutGroup>(c.layout(), c.boxW, c.boxH);
        std::vector<std::shared_ptr<Quad>> quads;
        for (const Size& s : c.items) {
            quads.push_back(std::make_shared<Quad>(s.width, s.height));
            group->addChild(quads.back());
        }
        for (std::size_t i = 0; i < quads.size(); ++i) {
            // Bounds are taken in the group's own space. No validate is needed first, because
            // adding a child already lays the group out.
            const display::Rectangle b = quads[i]->getBounds(group.get());
            EXPECT_DOUBLE_EQ(b.x, c.expected[i].x) << "item " << i;
            EXPECT_DOUBLE_EQ(b.y, c.expected[i].y) << "item " << i;
        }
        EXPECT_DOUBLE_EQ(group->contentSize().width, c.content.width);
        EXPECT_DOUBLE_EQ(group->contentSize().height, c.content.height);
    }
}

TEST(Layout, AnItemDrawnAboveAndLeftOfItsOriginLandsInItsSlot) {
    auto item = std::make_shared<display::Sprite>();
    auto part = std::make_shared<Quad>(40, 20);
    part->setPosition(-10, -32);  // a caption strip above the item's origin
    item->addChild(part);
    auto group = std::make_shared<LayoutGroup>(std::make_shared<VerticalLayout>());
    group->addChild(std::make_shared<Quad>(40, 8));
    group->addChild(item);
    // The layout places the item's bounds, not its origin. The bounds start at (-10, -32), so the
    // origin has to move to (10, 40) for them to start at (0, 8), right under the first quad.
    EXPECT_DOUBLE_EQ(item->x(), 10);
    EXPECT_DOUBLE_EQ(item->y(), 8 + 32);
}

TEST(LayoutGroup, FollowsAddsAtOnceAndRemovalsAtValidation) {
    auto layout = std::make_shared<VerticalLayout>();
    auto group = std::make_shared<LayoutGroup>(layout, 100, 0);
    auto a = std::make_shared<Quad>(10, 10), b = std::make_shared<Quad>(10, 20);
    group->addChild(a);
    group->addChild(b);
    EXPECT_DOUBLE_EQ(b->y(), 10);
    // A part added inside an item makes the items below move down.
    auto grown = std::make_shared<display::Sprite>();
    // The sprite is still empty here and takes no room; the part added to it next pushes the
    // others down by 5.
    group->addChildAt(grown, 0);
    grown->addChild(std::make_shared<Quad>(10, 5));
    EXPECT_DOUBLE_EQ(a->y(), 5);
    EXPECT_DOUBLE_EQ(b->y(), 15);

    group->removeChild(grown.get());
    // Without this call the positions could still be those from before the removal.
    group->validate();
    EXPECT_DOUBLE_EQ(a->y(), 0);
    EXPECT_DOUBLE_EQ(b->y(), 10);

    layout->gap = 4;
    // The gap is a plain field of the layout, so writing it tells the group nothing; the group has
    // to be marked before validate will use the new value.
    group->invalidate();
    group->validate();
    EXPECT_DOUBLE_EQ(b->y(), 14);
    // The box it was given on one axis, the items' size on the other.
    EXPECT_DOUBLE_EQ(group->width(), 100);
    // The two items and the new gap: 10 + 4 + 20.
    EXPECT_DOUBLE_EQ(group->height(), 34);
}
