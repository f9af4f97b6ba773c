#pragma once
// Touches: one per finger (or the mouse), each staying with the object it began on until it ends.
#include <memory>
#include <optional>
#include <vector>

#include "platform/display/DisplayObject.h"

namespace display {

enum class TouchPhase : std::uint8_t { Began, Moved, Stationary, Ended };

class Touch {
public:
    int id = 0;
    TouchPhase phase = TouchPhase::Began;
    double globalX = 0, globalY = 0;
    double previousGlobalX = 0, previousGlobalY = 0;
    double timestamp = 0;  // seconds of the display engine's clock
    int tapCount = 0;
    // A gesture (a scroll) has taken this touch over: a button under it must not fire.
    bool claimed = false;

    DisplayObject* target() const { return target_.lock().get(); }
    std::shared_ptr<DisplayObject> targetPtr() const { return target_.lock(); }
    void setTarget(const std::shared_ptr<DisplayObject>& t) { target_ = t; }
    bool isTouching(const DisplayObject* object) const;

    Point getLocation(const DisplayObject* space) const;
    Point getPreviousLocation(const DisplayObject* space) const;
    Point getMovement(const DisplayObject* space) const;

private:
    std::weak_ptr<DisplayObject> target_;
};

class TouchEvent : public Event {
public:
    explicit TouchEvent(std::vector<Touch*> touches) : Event(events::Touch, true), touches_(std::move(touches)) {}

    const std::vector<Touch*>& touches() const { return touches_; }
    // The first touch on `target` (the target or anything inside it), optionally in one phase or
    // with one id; null when there is none.
    Touch* getTouch(const DisplayObject* target, std::optional<TouchPhase> phase = std::nullopt, int id = -1) const;
    std::vector<Touch*> getTouches(const DisplayObject* target, std::optional<TouchPhase> phase = std::nullopt) const;
    bool interactsWith(const DisplayObject* target) const;

private:
    std::vector<Touch*> touches_;
};

}  // namespace display
