/*
 * Answers which objects a touch is on and where, and filters an event's touches by object, phase
 * and id.
 */
#include "platform/display/Touch.h"

namespace display {

bool Touch::isTouching(const DisplayObject* object) const {
    // A touch counts for its target and for each ancestor of it; without a target or an object the
    // answer is no.
    DisplayObject* t = target();
    return t && object && (t == object || object->isAncestorOf(t));
}

Point Touch::getLocation(const DisplayObject* space) const {
    return space ? space->globalToLocal({globalX, globalY}) : Point{globalX, globalY};
}

Point Touch::getPreviousLocation(const DisplayObject* space) const {
    return space ? space->globalToLocal({previousGlobalX, previousGlobalY}) : Point{previousGlobalX, previousGlobalY};
}

Point Touch::getMovement(const DisplayObject* space) const {
    // Converting both points before subtracting cancels the space's offset but keeps its scale: 10
    // global units are 5 in a space scaled by 2.
    Point now = getLocation(space), before = getPreviousLocation(space);
    return {now.x - before.x, now.y - before.y};
}

Touch* TouchEvent::getTouch(const DisplayObject* target, std::optional<TouchPhase> phase, int id) const {
    // A negative id or an absent phase matches any touch; the first match wins.
    for (Touch* t : touches_)
        if (t->isTouching(target) && (!phase || t->phase == *phase) && (id < 0 || t->id == id)) return t;
    return nullptr;
}

std::vector<Touch*> TouchEvent::getTouches(const DisplayObject* target, std::optional<TouchPhase> phase) const {
    std::vector<Touch*> out;
    for (Touch* t : touches_)
        if (t->isTouching(target) && (!phase || t->phase == *phase)) out.push_back(t);
    return out;
}

bool TouchEvent::interactsWith(const DisplayObject* target) const { return getTouch(target) != nullptr; }

}  // namespace display
