/*
 * Keeps animated objects in a list of shared pointers and moves each on by the time given.
 * Callbacks run during an advance may add or remove objects, so removal only empties a slot, and
 * the empty slots are swept out at the end of the next completed advance. Code that walks the list
 * must therefore expect null entries.
 */
#include "platform/display/Juggler.h"

#include <algorithm>

#include "platform/display/DelayedCall.h"
#include "platform/display/Tween.h"

namespace display {

void Juggler::add(std::shared_ptr<Animatable> object) {
    if (!object || contains(object.get())) return;
    objects_.push_back(std::move(object));
}

void Juggler::remove(const Animatable* object) {
    // Slots are emptied rather than erased, so an advance in progress keeps its indices.
    for (auto& o : objects_)
        if (o.get() == object) o.reset();
}

bool Juggler::contains(const Animatable* object) const {
    return object && std::any_of(objects_.begin(), objects_.end(), [&](const auto& o) { return o.get() == object; });
}

void Juggler::removeTweens(const Tweenable* target) {
    if (!target) return;
    // The cast of an emptied slot gives null, so such slots are passed over.
    for (auto& o : objects_)
        if (auto* t = dynamic_cast<Tween*>(o.get()); t && t->target() == target) o.reset();
}

bool Juggler::containsTweens(const Tweenable* target) const {
    return target && std::any_of(objects_.begin(), objects_.end(), [&](const auto& o) {
               auto* t = dynamic_cast<Tween*>(o.get());
               return t && t->target() == target;
           });
}

void Juggler::purge() {
    for (auto& o : objects_) o.reset();
}

std::shared_ptr<Tween> Juggler::tween(Tweenable* target, double seconds, std::string transition) {
    auto t = std::make_shared<Tween>(target, seconds, std::move(transition));
    add(t);
    return t;
}

std::shared_ptr<DelayedCall> Juggler::delayCall(std::function<void()> call, double delaySeconds) {
    auto d = std::make_shared<DelayedCall>(std::move(call), delaySeconds);
    add(d);
    return d;
}

void Juggler::advanceTime(double seconds) {
    elapsed_ += seconds;
    // Taken before anything runs, so objects appended by a callback lie past it and wait for the
    // next advance.
    const std::size_t count = objects_.size();
    for (std::size_t i = 0; i < count && i < objects_.size(); ++i) {
        std::shared_ptr<Animatable> object = objects_[i];  // kept alive while it runs
        if (!object) continue;
        object->advanceTime(seconds);
        // The callback may have removed this object or advanced this same clock, which shortens
        // and shifts the list; the slot is emptied only if it still holds the object that ran.
        if (object->isDoneForClock() && i < objects_.size() && objects_[i] == object) objects_[i].reset();
    }
    std::erase_if(objects_, [](const auto& o) { return !o; });
}

std::size_t Juggler::size() const {
    return static_cast<std::size_t>(std::count_if(objects_.begin(), objects_.end(), [](const auto& o) { return o != nullptr; }));
}

}  // namespace display
