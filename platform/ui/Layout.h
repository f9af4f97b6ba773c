#pragma once
// Layouts place the items of a layout group or scroll container: one under another, side by side,
// or in rows of equal tiles. Sizes and offsets are the group's local units. An item is placed by
// its bounds, so an item whose drawing starts left of or above its origin still lands in its slot.
#include <vector>

#include "platform/display/DisplayObject.h"

namespace ui {

enum class HorizontalAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

struct Padding {
    double top = 0, right = 0, bottom = 0, left = 0;
    static Padding all(double v) { return {v, v, v, v}; }
};

struct Size {
    double width = 0, height = 0;
};

class Layout {
  public:
    virtual ~Layout() = default;
    // Places the items inside a box of width × height; a size of 0 means "as large as the items
    // need". Returns the size the items take with the padding.
    virtual Size arrange(const std::vector<display::DisplayObject*>& items, double width,
                         double height) const = 0;

    double gap = 0;
    Padding padding;
    HorizontalAlign horizontalAlign = HorizontalAlign::Left;
    VerticalAlign verticalAlign = VerticalAlign::Top;
};

// One item under another, `gap` apart; each item aligned horizontally within the box's width (the
// widest item's when the box has none), the column aligned vertically within its height.
class VerticalLayout : public Layout {
  public:
    Size arrange(const std::vector<display::DisplayObject*>& items, double width,
                 double height) const override;
};

// Items side by side, `gap` apart; each aligned vertically within the box's height, the row
// aligned horizontally within its width.
class HorizontalLayout : public Layout {
  public:
    Size arrange(const std::vector<display::DisplayObject*>& items, double width,
                 double height) const override;
};

// Tiles as large as the largest item, filled row by row: as many columns as the box's width holds
// (one row when it has no width). Each item is centred in its tile; the block of tiles is aligned
// within the box.
class TiledRowsLayout : public Layout {
  public:
    Size arrange(const std::vector<display::DisplayObject*>& items, double width,
                 double height) const override;

    // Gaps between columns and between rows; negative means `gap`.
    double horizontalGap = -1, verticalGap = -1;
};

// Moves an item so that the top left of its bounds (in its parent's space) lies at (x, y).
void placeItem(display::DisplayObject& item, double x, double y);

}  // namespace ui
