/*
 * Measures items by their bounds in their parent's space and moves them with placeItem, without
 * resizing them. The vertical and horizontal layouts share arrangeLine, which thinks in one axis
 * along the line and one across it; the tiled layout works out its own grid. All items are
 * measured before the first is moved, because alignment needs their total or largest size. The
 * size returned is what the items take with the padding, which may exceed the box.
 */
#include "platform/ui/Layout.h"

#include <algorithm>
#include <cmath>

#include "platform/display/DisplayObjectContainer.h"

namespace ui {
namespace {
// `mode` is the number of an alignment value, so the order of both enums matters. With room 100
// and used 60 the modes 0, 1 and 2 give 0, 20 and 40; content larger than the room gives a
// negative offset in modes 1 and 2.
double offset(double room, double used, int mode) {
    return mode == 0 ? 0 : mode == 1 ? (room - used) / 2 : room - used;
}

display::Rectangle boundsOf(const display::DisplayObject* item) {
    return item->getBounds(item->parent());
}

// One item after another along one axis (`vertical` picks it), aligned across it.
Size arrangeLine(const Layout& l, const std::vector<display::DisplayObject*>& items, double width,
                 double height, bool vertical) {
    const auto along = [vertical](const display::Rectangle& b) { return vertical ? b.height : b.width; };
    const auto across = [vertical](const display::Rectangle& b) { return vertical ? b.width : b.height; };
    double largest = 0, total = 0;
    for (auto* item : items) {
        const display::Rectangle b = boundsOf(item);
        largest = std::max(largest, across(b));
        total += along(b);
    }
    // Gaps lie between items only. Without the check, size() - 1 would wrap round to a huge number
    // for an empty list.
    if (!items.empty()) total += l.gap * static_cast<double>(items.size() - 1);
    const Padding& p = l.padding;
    const double start = vertical ? p.top : p.left, end = vertical ? p.bottom : p.right;
    const double side = vertical ? p.left : p.top, otherSide = vertical ? p.right : p.bottom;
    const double boxAlong = vertical ? height : width, boxAcross = vertical ? width : height;
    const int alignAlong = vertical ? static_cast<int>(l.verticalAlign) : static_cast<int>(l.horizontalAlign);
    const int alignAcross =
        vertical ? static_cast<int>(l.horizontalAlign) : static_cast<int>(l.verticalAlign);
    // On an axis without a box size the content is its own room: the line gets no offset, and
    // across it items align against the largest one.
    const double innerAlong = boxAlong > 0 ? boxAlong - start - end : total;
    const double innerAcross = boxAcross > 0 ? boxAcross - side - otherSide : largest;
    // A line longer than its box starts at its beginning, so that it can be scrolled.
    double pos = start + std::max(0.0, offset(innerAlong, total, alignAlong));
    for (auto* item : items) {
        const display::Rectangle b = boundsOf(item);
        // Not held at 0, unlike the start of the line: an item 140 wide centred in 100 starts at
        // -20 and sticks out equally on both sides.
        const double cross = side + offset(innerAcross, across(b), alignAcross);
        if (vertical)
            placeItem(*item, cross, pos);
        else
            placeItem(*item, pos, cross);
        pos += along(b) + l.gap;
    }
    const double sizeAlong = total + start + end, sizeAcross = largest + side + otherSide;
    return vertical ? Size{sizeAcross, sizeAlong} : Size{sizeAlong, sizeAcross};
}
}  // namespace

void placeItem(display::DisplayObject& item, double x, double y) {
    const display::Rectangle b = boundsOf(&item);
    // Moves by the difference, because bounds need not start at the item's position. An item at x
    // 50 whose bounds start at 40, placed at 100, goes to 110.
    item.setPosition(item.x() + x - b.x, item.y() + y - b.y);
}

Size VerticalLayout::arrange(const std::vector<display::DisplayObject*>& items, double width,
                             double height) const {
    return arrangeLine(*this, items, width, height, true);
}

Size HorizontalLayout::arrange(const std::vector<display::DisplayObject*>& items, double width,
                               double height) const {
    return arrangeLine(*this, items, width, height, false);
}

Size TiledRowsLayout::arrange(const std::vector<display::DisplayObject*>& items, double width,
                              double height) const {
    // With no items the column count below would be 0 and the row count would divide by it.
    if (items.empty()) return {padding.left + padding.right, padding.top + padding.bottom};
    const double hg = horizontalGap < 0 ? gap : horizontalGap, vg = verticalGap < 0 ? gap : verticalGap;
    double tileW = 0, tileH = 0;
    for (auto* item : items) {
        const display::Rectangle b = boundsOf(item);
        tileW = std::max(tileW, b.width);
        tileH = std::max(tileH, b.height);
    }
    const std::size_t n = items.size();
    const double innerW = width > 0 ? width - padding.left - padding.right : 0;
    std::size_t cols = n;
    // A row of c tiles has c - 1 gaps, so one gap is added to the room before dividing: 320 wide
    // with tiles of 100 and gaps of 10 gives 330 / 110 = 3 columns, not 2. The lower limit of 1
    // keeps a column when a tile is wider than the room.
    if (innerW > 0 && tileW + hg > 0)
        cols =
            std::clamp<std::size_t>(static_cast<std::size_t>(std::floor((innerW + hg) / (tileW + hg))), 1, n);
    // Rounds up: 7 items in 3 columns need 3 rows.
    const std::size_t rows = (n + cols - 1) / cols;
    const double blockW = static_cast<double>(cols) * tileW + static_cast<double>(cols - 1) * hg;
    const double blockH = static_cast<double>(rows) * tileH + static_cast<double>(rows - 1) * vg;
    const double x0 =
        padding.left +
        (innerW > 0 ? std::max(0.0, offset(innerW, blockW, static_cast<int>(horizontalAlign))) : 0);
    const double innerH = height > 0 ? height - padding.top - padding.bottom : 0;
    const double y0 =
        padding.top +
        (innerH > 0 ? std::max(0.0, offset(innerH, blockH, static_cast<int>(verticalAlign))) : 0);
    for (std::size_t i = 0; i < n; ++i) {
        const display::Rectangle b = boundsOf(items[i]);
        const double tx = x0 + static_cast<double>(i % cols) * (tileW + hg);
        const double ty = y0 + static_cast<double>(i / cols) * (tileH + vg);
        placeItem(*items[i], tx + (tileW - b.width) / 2, ty + (tileH - b.height) / 2);
    }
    return {blockW + padding.left + padding.right, blockH + padding.top + padding.bottom};
}

}  // namespace ui
