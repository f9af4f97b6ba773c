#include "platform/display/DisplayObject.h"

#include <array>
#include <cmath>
#include <vector>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Stage.h"

namespace display {
namespace {
// Capture listeners live beside the ordinary ones under a key no event type uses.
std::string captureKey(std::string_view type) { return std::string("\x01") + std::string(type); }
}  // namespace

DisplayObject::DisplayObject() = default;

DisplayObject::~DisplayObject() {
    // Only an object that nobody owns can die on the stage; the list must not keep it.
    if (hearsFrames_)
        if (Stage* s = stage()) s->stopFrames(*this);
}

void DisplayObject::setX(double v) {
    if (x_ != v) x_ = v, matrixDirty_ = true;
}
void DisplayObject::setY(double v) {
    if (y_ != v) y_ = v, matrixDirty_ = true;
}
void DisplayObject::setPosition(double x, double y) {
    setX(x);
    setY(y);
}
void DisplayObject::setPivotX(double v) {
    if (pivotX_ != v) pivotX_ = v, matrixDirty_ = true;
}
void DisplayObject::setPivotY(double v) {
    if (pivotY_ != v) pivotY_ = v, matrixDirty_ = true;
}
void DisplayObject::alignPivotToCenter() {
    Rectangle b = getBounds(this);
    setPivotX(b.x + b.width / 2);
    setPivotY(b.y + b.height / 2);
}
void DisplayObject::setScaleX(double v) {
    if (scaleX_ != v) scaleX_ = v, matrixDirty_ = true;
}
void DisplayObject::setScaleY(double v) {
    if (scaleY_ != v) scaleY_ = v, matrixDirty_ = true;
}
void DisplayObject::setScale(double v) {
    setScaleX(v);
    setScaleY(v);
}
void DisplayObject::setRotation(double radians) {
    double r = normalizeAngle(radians);
    if (rotation_ != r) rotation_ = r, matrixDirty_ = true;
}
void DisplayObject::setAlpha(double v) { alpha_ = std::clamp(v, 0.0, 1.0); }

double DisplayObject::width() const { return getBounds(parent_).width; }
double DisplayObject::height() const { return getBounds(parent_).height; }

// Size setters rescale: the unscaled size is what the bounds would be at scale 1.
void DisplayObject::setWidth(double w) {
    if (std::abs(scaleX_) < 1e-8 || std::isnan(scaleX_)) setScaleX(1.0);
    double actual = std::abs(width() / scaleX_);
    if (actual != 0) setScaleX(w / actual);
}
void DisplayObject::setHeight(double h) {
    if (std::abs(scaleY_) < 1e-8 || std::isnan(scaleY_)) setScaleY(1.0);
    double actual = std::abs(height() / scaleY_);
    if (actual != 0) setScaleY(h / actual);
}

DisplayObject* DisplayObject::base() {
    DisplayObject* o = this;
    while (o->parent_) o = o->parent_;
    return o;
}

Stage* DisplayObject::stage() { return dynamic_cast<Stage*>(base()); }

void DisplayObject::removeFromParent(bool dispose) {
    if (parent_) parent_->removeChild(this, dispose);
    else if (dispose) this->dispose();
}

void DisplayObject::updateMatrix() const {
    double c = std::cos(rotation_), s = std::sin(rotation_);
    if (rotation_ == 0) c = 1, s = 0;
    Matrix m{c * scaleX_, s * scaleX_, -s * scaleY_, c * scaleY_, x_, y_};
    m.tx = x_ - pivotX_ * m.a - pivotY_ * m.c;
    m.ty = y_ - pivotX_ * m.b - pivotY_ * m.d;
    matrix_ = m;
    matrixDirty_ = false;
}

Matrix DisplayObject::getTransformationMatrix(const DisplayObject* targetSpace) const {
    if (targetSpace == this) return {};
    if (targetSpace == parent_ && parent_) return transformationMatrix();
    // Up to the root, then down into the target's space.
    Matrix toRoot;
    for (const DisplayObject* o = this; o; o = o->parent_) {
        if (o == targetSpace) return toRoot;
        toRoot = toRoot.then(o->transformationMatrix());
    }
    if (!targetSpace) return toRoot;
    return toRoot.then(targetSpace->getTransformationMatrix(nullptr).inverted());
}

Point DisplayObject::localToGlobal(Point p) const { return getTransformationMatrix(nullptr).apply(p.x, p.y); }

Point DisplayObject::globalToLocal(Point p) const {
    return getTransformationMatrix(nullptr).inverted().apply(p.x, p.y);
}

DisplayObject* DisplayObject::hitTest(Point local) {
    if (!visible_ || !touchable_) return nullptr;
    return getBounds(this).contains(local.x, local.y) ? this : nullptr;
}

bool DisplayObject::isAncestorOf(const DisplayObject* other) const {
    for (const DisplayObject* o = other ? other->parent_ : nullptr; o; o = o->parent_)
        if (o == this) return true;
    return false;
}

void DisplayObject::dispatchEvent(Event& event) {
    if (!event.target()) setTarget(event, this);
    // The chain is taken before anyone runs and kept alive, so listeners may reshape the tree.
    // Trees are shallow: the chain normally fits the inline buffer and costs no allocation.
    constexpr std::size_t kInline = 24;
    std::array<std::shared_ptr<DisplayObject>, kInline> inlineChain;
    std::vector<std::shared_ptr<DisplayObject>> deepChain;
    std::size_t depth = 0;
    auto keep = [&](DisplayObject* o) {
        std::shared_ptr<DisplayObject> held = o->keptAlive();
        if (depth < kInline) inlineChain[depth] = std::move(held);
        else deepChain.push_back(std::move(held));
        ++depth;
    };
    for (DisplayObject* o = this; o; o = o->parent_) keep(o);
    auto at = [&](std::size_t i) -> DisplayObject* { return (i < kInline ? inlineChain[i] : deepChain[i - kInline]).get(); };

    const std::string capture = captureKey(event.type());
    for (std::size_t i = depth; i-- > 1;) {
        setPhase(event, EventPhase::Capturing);
        at(i)->invokeListeners(event, capture);
        if (event.stopsPropagation()) return;
    }
    setPhase(event, EventPhase::AtTarget);
    invokeListeners(event);
    if (!event.bubbles()) return;
    for (std::size_t i = 1; i < depth && !event.stopsPropagation(); ++i) {
        setPhase(event, EventPhase::Bubbling);
        at(i)->invokeListeners(event);
    }
}

void DisplayObject::deliver(Event& event, EventPhase phase) {
    setPhase(event, phase);
    if (phase == EventPhase::Capturing) invokeListeners(event, captureKey(event.type()));
    else invokeListeners(event);
}

ListenerId DisplayObject::addCaptureListener(std::string_view type, Listener listener) {
    return addEventListener(captureKey(type), std::move(listener));
}

void DisplayObject::removeCaptureListener(std::string_view type, ListenerId id) {
    removeEventListener(captureKey(type), id);
}

void DisplayObject::listenersChanged(std::string_view type, bool present) {
    if (type != events::EnterFrame || hearsFrames_ == present) return;
    Stage* s = stage();
    if (!s) return;
    if (present)
        s->startFrames(*this);
    else
        s->stopFrames(*this);
}

void DisplayObject::dispose() {
    disposed_ = true;
    removeEventListeners();
    endLife();
}

bool DisplayObject::getTweenProperty(std::string_view n, double& out) const {
    if (n == "x") out = x_;
    else if (n == "y") out = y_;
    else if (n == "scaleX") out = scaleX_;
    else if (n == "scaleY") out = scaleY_;
    else if (n == "scale") out = scaleX_;
    else if (n == "rotation") out = rotation_;
    else if (n == "alpha") out = alpha_;
    else if (n == "pivotX") out = pivotX_;
    else if (n == "pivotY") out = pivotY_;
    else if (n == "width") out = width();
    else if (n == "height") out = height();
    else if (n == "visible") out = visible_ ? 1 : 0;
    else return false;
    return true;
}

bool DisplayObject::setTweenProperty(std::string_view n, double v) {
    if (n == "x") setX(v);
    else if (n == "y") setY(v);
    else if (n == "scaleX") setScaleX(v);
    else if (n == "scaleY") setScaleY(v);
    else if (n == "scale") setScale(v);
    else if (n == "rotation") setRotation(v);
    else if (n == "alpha") setAlpha(v);
    else if (n == "pivotX") setPivotX(v);
    else if (n == "pivotY") setPivotY(v);
    else if (n == "width") setWidth(v);
    else if (n == "height") setHeight(v);
    // A tweened flag is true for any value but 0: it turns on as soon as a tween toward true starts
    // and turns off only when a tween toward false ends.
    else if (n == "visible") setVisible(v != 0);
    else return false;
    return true;
}

}  // namespace display
