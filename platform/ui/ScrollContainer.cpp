/*
 * Shows a LayoutGroup through a clipped window and scrolls it by setting its y to the negative of
 * scroll_. One finger is followed at a time: its press stops any motion, enough movement starts a
 * drag, and its release may start a glide or a bounce, which onFrame then advances according to
 * mode_. Wheel events come from the native stage, where the container listens only while it is on
 * the current engine's stage.
 */
#include "platform/ui/ScrollContainer.h"

#include <algorithm>
#include <cmath>

#include "platform/display/Engine.h"
#include "platform/display/Painter.h"
#include "platform/display/Transitions.h"
#include "platform/runtime/NativeStage.h"

namespace ui {
namespace {
constexpr double kVelocityWindow = 0.1;  // seconds of finger movement that make the release speed
constexpr double kStopSpeed = 20;        // units per second under which a glide ends
constexpr double kEdgeBrake = 0.5;       // speed kept per frame past an edge
}  // namespace

ScrollContainer::ScrollContainer(double width, double height) : viewW_(width), viewH_(height) {
    // The height of 0 lets the content grow with its items; its content size then sets the scroll
    // range.
    content_ = std::make_shared<LayoutGroup>(std::make_shared<VerticalLayout>(), width, 0);
    addChild(content_);
    samples_.reserve(32);
    addCaptureListener(display::events::Touch, [this](display::Event& e) { onTouch(e); });
    // Touches on the container itself (between the items) do not pass a capture listener of its own.
    addEventListener(display::events::Touch, [this](display::Event& e) {
        if (e.target() == this) onTouch(e);
    });
    addEventListener(display::events::EnterFrame, [this](display::Event& e) {
        onFrame(static_cast<display::EnterFrameEvent&>(e).passedTime);
    });
    addEventListener(display::events::AddedToStage, [this](display::Event&) { listenToWheel(true); });
    addEventListener(display::events::RemovedFromStage, [this](display::Event&) { listenToWheel(false); });
}

ScrollContainer::~ScrollContainer() = default;

display::DisplayObject* ScrollContainer::addItem(display::DisplayObjectPtr item) {
    return content_->addChild(std::move(item));
}

void ScrollContainer::removeItems(bool dispose) {
    content_->removeChildren(dispose);
    // Removal only marks the group, so without this the range would still count the removed items.
    // Setting the position again then brings it into the new range and stops any motion.
    content_->validate();
    setVerticalScrollPosition(scroll_);
}

void ScrollContainer::setLayout(std::shared_ptr<Layout> layout) {
    content_->setLayout(std::move(layout));
}

void ScrollContainer::setViewSize(double width, double height) {
    viewW_ = width;
    viewH_ = height;
    content_->setSize(width, 0);
    setVerticalScrollPosition(scroll_);
}

// Content 900 high in a view of 400 scrolls up to 500; content that fits gives 0.
double ScrollContainer::maxVerticalScrollPosition() const {
    return std::max(0.0, content_->contentSize().height - viewH_);
}

void ScrollContainer::setVerticalScrollPosition(double position) {
    mode_ = Motion::None;
    velocity_ = 0;
    applyPosition(std::clamp(position, 0.0, maxVerticalScrollPosition()));
}

// Does not clamp, since drags, glides and bounces pass through positions beyond the edges.
void ScrollContainer::applyPosition(double position) {
    scroll_ = position;
    content_->setY(-position);
}

void ScrollContainer::onTouch(display::Event& e) {
    auto& te = static_cast<display::TouchEvent&>(e);
    // A negative touchId_ means that no finger is followed. Once one is, others are ignored until
    // it ends.
    if (touchId_ < 0) {
        display::Touch* t = te.getTouch(this, display::TouchPhase::Began);
        if (!t) return;
        touchId_ = t->id;
        // A finger that stops the moving items has caught them: it is no tap.
        if (mode_ != Motion::None) t->claimed = true;
        mode_ = Motion::None;
        velocity_ = 0;
        // Measured in the container's space, not the content's, which moves with the drag and
        // would distort the distance.
        touchStartY_ = t->getLocation(this).y;
        samples_.assign(1, {t->timestamp, touchStartY_});
        return;
    }
    display::Touch* t = te.getTouch(this, std::nullopt, touchId_);
    if (!t) return;
    if (t->phase == display::TouchPhase::Moved) {
        const double y = t->getLocation(this).y;
        samples_.push_back({t->timestamp, y});
        // The sample just added carries the current time and survives, so the list is never empty
        // here or in release().
        std::erase_if(samples_, [&](const Sample& s) { return s.time < t->timestamp - kVelocityWindow; });
        if (!dragging_ && std::abs(y - touchStartY_) >= minimumDragDistance &&
            maxVerticalScrollPosition() > 0) {
            // The drag counts from here, so the items do not jump by the distance that was needed
            // to start it.
            touchStartY_ = y;
            beginDrag(*t);
        }
        if (!dragging_) return;
        // Past an edge the items follow the finger only by `elasticity`.
        const double max = maxVerticalScrollPosition();
        // A finger moving up lowers y and raises the position. With max 500 and an elasticity of
        // 0.5, a position of 540 is shown as 520.
        double p = scrollAtStart_ - (y - touchStartY_);
        if (p < 0)
            p *= elasticity;
        else if (p > max)
            p = max + (p - max) * elasticity;
        applyPosition(p);
    } else if (t->phase == display::TouchPhase::Ended) {
        release(*t);
        touchId_ = -1;
        dragging_ = false;
    }
}

void ScrollContainer::beginDrag(display::Touch& t) {
    dragging_ = true;
    t.claimed = true;
    // Start from the unstretched position that shows where the items are now.
    const double max = maxVerticalScrollPosition();
    // The inverse of the stretching in onTouch: 520 shown becomes 540 again, so items caught past
    // an edge stay under the finger.
    scrollAtStart_ = scroll_ < 0     ? scroll_ / elasticity
                     : scroll_ > max ? max + (scroll_ - max) / elasticity
                                     : scroll_;
}

void ScrollContainer::release(display::Touch& t) {
    if (!dragging_) return;
    const double y = t.getLocation(this).y;
    samples_.push_back({t.timestamp, y});
    std::erase_if(samples_, [&](const Sample& s) { return s.time < t.timestamp - kVelocityWindow; });
    const Sample& first = samples_.front();
    const double dt = t.timestamp - first.time;
    // From the oldest sample in the window to the release: y going from 300 to 260 in 0.08 seconds
    // gives 500 units per second. The sign is turned because the position grows as the finger
    // moves up. Without elapsed time there is no speed.
    velocity_ = dt > 0 ? -(y - first.y) / dt : 0;
    const double max = maxVerticalScrollPosition();
    if (scroll_ < 0 || scroll_ > max)
        startBounceIfOutside();
    else if (std::abs(velocity_) >= kStopSpeed)
        mode_ = Motion::Glide;
}

// Also the way to end a glide: inside the range it just stops the motion, outside it aims a bounce
// at the nearer edge.
void ScrollContainer::startBounceIfOutside() {
    const double max = maxVerticalScrollPosition();
    mode_ = Motion::None;
    velocity_ = 0;
    if (scroll_ >= 0 && scroll_ <= max) return;
    mode_ = Motion::Bounce;
    bounceFrom_ = scroll_;
    bounceTo_ = std::clamp(scroll_, 0.0, max);
    bounceTime_ = 0;
}

void ScrollContainer::onFrame(double seconds) {
    if (mode_ == Motion::Glide) {
        applyPosition(scroll_ + velocity_ * seconds);
        // decelerationRate is the share of speed kept per millisecond, which makes the glide
        // independent of the frame rate: 0.998 over 16 ms keeps about 97 percent.
        velocity_ *= std::pow(decelerationRate, seconds * 1000);
        const double max = maxVerticalScrollPosition();
        const bool outside = scroll_ < 0 || scroll_ > max;
        // Scaled to sixtieths of a second: a frame of 1/30 second keeps 0.5 squared, a quarter.
        if (outside) velocity_ *= std::pow(kEdgeBrake, seconds * 60);
        const double overshoot = scroll_ < 0 ? -scroll_ : scroll_ - max;
        // A glide ends when it is slow or more than a quarter of the view past an edge.
        if (std::abs(velocity_) < kStopSpeed || (outside && overshoot > viewH_ / 4)) startBounceIfOutside();
    } else if (mode_ == Motion::Bounce) {
        bounceTime_ += seconds;
        // With no bounce time the items land on the edge in the first frame.
        const double r = bounceSeconds > 0 ? std::min(1.0, bounceTime_ / bounceSeconds) : 1.0;
        static const display::TransitionFn ease = display::Transitions::get("easeOut");
        applyPosition(bounceFrom_ + (bounceTo_ - bounceFrom_) * ease(r));
        if (r >= 1) mode_ = Motion::None;
    }
}

void ScrollContainer::listenToWheel(bool on) {
    // The old listener goes first, so repeated calls never leave two.
    if (wheelSource_) wheelSource_->removeEventListener(runtime::events::Wheel, wheelListener_);
    wheelSource_ = nullptr;
    display::Engine* engine = display::Engine::current();
    if (!on || !engine || stage() != &engine->stage()) return;
    wheelSource_ = &engine->nativeStage();
    wheelListener_ = wheelSource_->addEventListener(
        runtime::events::Wheel, [this](runtime::Event& e) { onWheel(e); }, lifeToken());
}

void ScrollContainer::onWheel(runtime::Event& e) {
    auto& w = static_cast<runtime::WheelEvent&>(e);
    display::Engine* engine = display::Engine::current();
    if (!engine || stage() != &engine->stage() || maxVerticalScrollPosition() <= 0) return;
    display::Stage& st = engine->stage();
    const display::Rectangle& vp = engine->viewPort();
    if (vp.width <= 0 || vp.height <= 0) return;
    // Maps native coordinates to the stage through the view port: with its x at 100, its width 800
    // and a stage 400 wide, 500 becomes (500 - 100) * 400 / 800 = 200.
    const display::Point p{(w.x - vp.x) * st.stageWidth() / vp.width,
                           (w.y - vp.y) * st.stageHeight() / vp.height};
    // Only the innermost container under the pointer scrolls.
    for (display::DisplayObject* o = st.hitTest(p); o; o = o->parent()) {
        auto* container = dynamic_cast<ScrollContainer*>(o);
        if (!container) continue;
        // An inner container whose items all fit has already returned above, yet it still keeps
        // the wheel from the outer one.
        if (container != this) return;
        // Away from the user (positive) shows what lies above.
        setVerticalScrollPosition(scroll_ - w.deltaY * wheelStep);
        return;
    }
}

display::Rectangle ScrollContainer::getBounds(const display::DisplayObject* targetSpace) const {
    return getTransformationMatrix(targetSpace).transformBounds({0, 0, viewW_, viewH_});
}

display::DisplayObject* ScrollContainer::hitTest(display::Point local) {
    if (!visible() || !touchable()) return nullptr;
    // Items scrolled out of the window are clipped and must not take touches. The right and bottom
    // edges lie outside.
    if (local.x < 0 || local.y < 0 || local.x >= viewW_ || local.y >= viewH_) return nullptr;
    display::DisplayObject* hit = DisplayObjectContainer::hitTest(local);
    // Empty places count as the container itself, so a drag can begin between items.
    return hit ? hit : this;
}

void ScrollContainer::render(display::Painter& painter) {
    painter.pushClip({0, 0, viewW_, viewH_});
    DisplayObjectContainer::render(painter);
    painter.popClip();
}

void ScrollContainer::dispose() {
    // The wheel listener calls into this object, so it is taken off before the rest is disposed
    // of.
    listenToWheel(false);
    DisplayObjectContainer::dispose();
}

}  // namespace ui
