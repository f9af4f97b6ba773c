/*
 * Runs a layout over the direct children and keeps the size they took, which getBounds uses for an
 * axis without a box size. Additions and a new layout or box arrange at once; removals just set
 * dirty_, which validate() settles, at the latest in render.
 */
#include "platform/ui/LayoutGroup.h"

namespace ui {

LayoutGroup::LayoutGroup(std::shared_ptr<Layout> layout, double width, double height)
    : layout_(std::move(layout)), boxW_(width), boxH_(height) {
    // Added events bubble from anywhere below: an item that grows a part may need more room.
    addEventListener(display::events::Added, [this](display::Event& e) {
        if (e.target() != this) arrange();
    });
    // The item is still a child while its removal is announced.
    addEventListener(display::events::Removed, [this](display::Event& e) {
        if (e.target() != this) dirty_ = true;
    });
}

void LayoutGroup::setLayout(std::shared_ptr<Layout> layout) {
    layout_ = std::move(layout);
    arrange();
}

void LayoutGroup::setSize(double width, double height) {
    boxW_ = width;
    boxH_ = height;
    arrange();
}

void LayoutGroup::validate() {
    if (dirty_) arrange();
}

void LayoutGroup::arrange() {
    // Cleared before the layout runs, so an invalidate() during placement is not lost.
    dirty_ = false;
    if (!layout_) return;
    std::vector<display::DisplayObject*> items;
    items.reserve(numChildren());
    for (const auto& c : children()) items.push_back(c.get());
    content_ = layout_->arrange(items, boxW_, boxH_);
}

display::Rectangle LayoutGroup::getBounds(const display::DisplayObject* targetSpace) const {
    if (!layout_ && (boxW_ <= 0 || boxH_ <= 0)) return DisplayObjectContainer::getBounds(targetSpace);
    // Reads the last placement without arranging: after a removal an open axis keeps its old size
    // until validate().
    const double w = boxW_ > 0 ? boxW_ : content_.width, h = boxH_ > 0 ? boxH_ : content_.height;
    return getTransformationMatrix(targetSpace).transformBounds({0, 0, w, h});
}

void LayoutGroup::render(display::Painter& painter) {
    validate();
    DisplayObjectContainer::render(painter);
}

}  // namespace ui
