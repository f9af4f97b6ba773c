#pragma once
// A container whose children are placed by a layout. Adding a child anywhere inside the group
// places the items again at once; a removal, or a layout changed through layout(), takes effect at
// the next validate() or drawing. Its bounds are the box it was given (0 on an axis: the size the
// items take), not the union of its children.
#include <memory>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/ui/Layout.h"

namespace ui {

class LayoutGroup : public display::DisplayObjectContainer {
  public:
    // `width`, `height`: the box in local units; 0 lets that axis follow the items.
    explicit LayoutGroup(std::shared_ptr<Layout> layout = nullptr, double width = 0, double height = 0);

    // Shared so that its gaps and alignment can be tuned after construction (then invalidate()).
    const std::shared_ptr<Layout>& layout() const { return layout_; }
    void setLayout(std::shared_ptr<Layout> layout);
    double explicitWidth() const { return boxW_; }
    double explicitHeight() const { return boxH_; }
    void setSize(double width, double height);

    void invalidate() { dirty_ = true; }
    // Places the items now if anything changed since the last placement.
    void validate();
    // The size the items took with the padding at the last placement.
    Size contentSize() const { return content_; }

    display::Rectangle getBounds(const display::DisplayObject* targetSpace) const override;
    void render(display::Painter& painter) override;

  private:
    void arrange();

    std::shared_ptr<Layout> layout_;
    double boxW_, boxH_;
    Size content_;
    bool dirty_ = true;
};

}  // namespace ui
