/*
 * Turns touches into a press, a restore or a command. onTouch follows one touch id, press shrinks
 * the button and notes its stage origin, and release compares that origin before running the
 * command. Two positions are kept: the rest place, where the button belongs, and the placed
 * position, where it last put itself.
 */
#include "game/Com/Ui/ControlBase/BtCommandBase.h"

namespace Vx {
namespace {
constexpr double kPressStep = 0.1;  // of scale, not a ratio
}

BtCommandBase::BtCommandBase(std::function<void()> command) : fnCallBack(std::move(command)) {
    touchListener_ = addEventListener(display::events::Touch, [this](display::Event& e) { onTouch(e); });
}

void BtCommandBase::setEnable(bool on) {
    enabled_ = on;
    setTouchable(on);
    setAlpha(on ? 1.0 : 0.5);
}

void BtCommandBase::setX(double v) {
    DisplayObject::setX(v);
    restX_ = placedX_ = v;
}

void BtCommandBase::setY(double v) {
    DisplayObject::setY(v);
    restY_ = placedY_ = v;
}

void BtCommandBase::setPosition(double x, double y) {
    setX(x);
    setY(y);
}

// Goes past the button's own setters, which would make the shifted position the new rest place.
void BtCommandBase::moveTo(double x, double y) {
    DisplayObject::setPosition(x, y);
    placedX_ = x;
    placedY_ = y;
}

// A coordinate that differs from the placed one was changed by someone else and becomes the new
// rest place. This must run before the button moves itself, or that change would be lost.
void BtCommandBase::takeOutsideMoves() {
    if (x() != placedX_) restX_ = placedX_ = x();
    if (y() != placedY_) restY_ = placedY_ = y();
}

display::Point BtCommandBase::stageOrigin() const {
    return localToGlobal({0, 0});
}

void BtCommandBase::onTouch(display::Event& e) {
    auto& te = static_cast<display::TouchEvent&>(e);
    if (touchId_ < 0) {
        if (display::Touch* t = te.getTouch(this, display::TouchPhase::Began)) {
            touchId_ = t->id;
            press();
        }
    } else if (display::Touch* t = te.getTouch(this, std::nullopt, touchId_)) {
        if (t->phase == display::TouchPhase::Ended) {
            // Freed before the command can run, so the button accepts a new touch even if the
            // command throws.
            touchId_ = -1;
            release(*t);
        } else if (t->phase == display::TouchPhase::Moved &&
                   (t->claimed || !getBounds(nullptr).contains(t->globalX, t->globalY))) {
            // The touch id stays held, so a finger that slides back in does not press again.
            restore();
        }
    }
    e.stopPropagation();
}

void BtCommandBase::press() {
    takeOutsideMoves();
    // The offset is 5 % of the size shown before the change: about the centre at base scale 1.
    const double w = width(), h = height();
    baseScale_ = scaleX();
    const double pressed = baseScale_ - kPressStep;
    setScaleX(pressed);
    setScaleY(pressed);
    // With a width of 100 at scale 1, the pressed scale is 0.9 and x moves by (100 - 90) / 2 = 5.
    moveTo(restX_ + (w * baseScale_ - w * pressed) / 2, restY_ + (h * baseScale_ - h * pressed) / 2);
    pressOrigin_ = stageOrigin();
}

void BtCommandBase::release(const display::Touch& t) {
    bool fire = false;
    if (!t.claimed && getBounds(nullptr).contains(t.globalX, t.globalY)) {
        releaseOrigin_ = stageOrigin();
        // After a restore the origin is back at rest, for example at 0 instead of 5, so this
        // comparison fails and nothing fires.
        fire = releaseOrigin_.x == pressOrigin_.x && releaseOrigin_.y == pressOrigin_.y;
    }
    if (fire) {
        // A copy: the command may replace or clear itself.
        if (auto command = fnCallBack) command();
        if (evtOnClick) {
            display::Event click(evtOnClick->type(), evtOnClick->bubbles(), evtOnClick->cancelable(),
                                 evtOnClick->data());
            dispatchEvent(click);
        }
    }
    // Runs after the command, so a new position given by the command is kept as the rest place.
    restore();
}

void BtCommandBase::restore() {
    takeOutsideMoves();
    setScaleX(baseScale_);
    setScaleY(baseScale_);
    moveTo(restX_, restY_);
}

void BtCommandBase::dispose() {
    removeEventListener(display::events::Touch, touchListener_);
    DisplayObjectContainer::dispose();
}

}  // namespace Vx
