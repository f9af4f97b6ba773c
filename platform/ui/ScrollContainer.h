#pragma once
// A vertical scroll container: a view of fixed size onto a taller layout group of items. A finger
// dragged more than a few units up or down moves the items with it (elastic past the edges); let
// go, they glide on and slow down, and come back to the edge they overshot. The mouse wheel scrolls
// the topmost container under the pointer. The items are clipped to the view.
//
// A drag claims its touch (Touch::claimed), so the button it began on must not fire; the container
// sees touches before the items do, so a button that stops the propagation cannot hide a drag.
// Time is the display tree's: the glide moves on the stage's enter-frame.
#include <memory>
#include <vector>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Touch.h"
#include "platform/runtime/Event.h"
#include "platform/ui/LayoutGroup.h"

namespace runtime {
class NativeStage;
}

namespace ui {

class ScrollContainer : public display::DisplayObjectContainer {
  public:
    // The view in local units; the items are laid out one under another unless setLayout says else.
    ScrollContainer(double width, double height);
    ~ScrollContainer() override;

    // Items go into the scrolled group, not into the container itself.
    display::DisplayObject* addItem(display::DisplayObjectPtr item);
    void removeItems(bool dispose = false);
    std::size_t numItems() const { return content_->numChildren(); }
    display::DisplayObject* itemAt(std::size_t index) const { return content_->getChildAt(index); }
    LayoutGroup& content() { return *content_; }
    // The layout of the items; its width is the view's.
    void setLayout(std::shared_ptr<Layout> layout);

    double viewWidth() const { return viewW_; }
    double viewHeight() const { return viewH_; }
    void setViewSize(double width, double height);

    // 0 shows the top of the items; maxVerticalScrollPosition() their bottom at the view's bottom.
    double verticalScrollPosition() const { return scroll_; }
    // Jumps there (kept within the edges) and stops any glide.
    void setVerticalScrollPosition(double position);
    double maxVerticalScrollPosition() const;
    // A finger drags or the items glide or come back to an edge.
    bool isScrolling() const { return dragging_ || mode_ != Motion::None; }

    // Tuning: the movement in stage units that turns a touch into a drag, the share of the finger's
    // movement that moves the items past an edge, the glide's speed kept per millisecond, the time
    // a return to an edge takes, and the distance of one wheel notch.
    double minimumDragDistance = 8;
    double elasticity = 0.33;
    double decelerationRate = 0.998;
    double bounceSeconds = 0.4;
    double wheelStep = 40;

    display::Rectangle getBounds(const display::DisplayObject* targetSpace) const override;
    // Inside the view, a point no item takes still belongs to the container, so drags start there.
    display::DisplayObject* hitTest(display::Point local) override;
    void render(display::Painter& painter) override;
    void dispose() override;

  private:
    enum class Motion { None, Glide, Bounce };
    struct Sample {
        double time, y;
    };
    void onTouch(display::Event& e);
    void onFrame(double seconds);
    void onWheel(runtime::Event& e);
    void listenToWheel(bool on);
    void beginDrag(display::Touch& t);
    void release(display::Touch& t);
    void startBounceIfOutside();
    void applyPosition(double position);

    std::shared_ptr<LayoutGroup> content_;
    double viewW_, viewH_;
    double scroll_ = 0;

    int touchId_ = -1;
    bool dragging_ = false;
    double touchStartY_ = 0, scrollAtStart_ = 0;
    std::vector<Sample> samples_;

    Motion mode_ = Motion::None;
    double velocity_ = 0;  // units per second, positive toward the bottom of the items
    double bounceFrom_ = 0, bounceTo_ = 0, bounceTime_ = 0;

    runtime::NativeStage* wheelSource_ = nullptr;
    runtime::ListenerId wheelListener_ = 0;
};

}  // namespace ui
