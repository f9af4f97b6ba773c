/*
 * Stores listeners by event type and delivers events to them in the order they were added. Each
 * entry is shared between the live list and the snapshots taken by deliveries in progress, so its
 * removed flag tells a running delivery to skip it. A type has a map entry only while its list
 * holds something, which is what hasAnyListener() relies on. Expired guarded entries stay in their
 * list until a delivery meets them or they are removed.
 */
#include "platform/runtime/Event.h"

#include <algorithm>
#include <array>
#include <sstream>

namespace runtime {

Event::Event(std::string type, bool bubbles, bool cancelable, std::any data)
    : type_(std::move(type)), bubbles_(bubbles), cancelable_(cancelable), data_(std::move(data)) {}

std::string Event::toString() const {
    return formatToString("Event", {"type", "bubbles", "cancelable", "eventPhase"});
}

// Fields appear in the order given; a name not known here is printed with nothing after its equals
// sign.
std::string Event::formatToString(std::string_view className, std::initializer_list<std::string_view> fields) const {
    std::ostringstream out;
    out << '[' << className;
    for (std::string_view f : fields) {
        out << ' ' << f << '=';
        if (f == "type") out << '"' << type_ << '"';
        else if (f == "bubbles") out << (bubbles_ ? "true" : "false");
        else if (f == "cancelable") out << (cancelable_ ? "true" : "false");
        else if (f == "eventPhase") out << static_cast<int>(phase_);
    }
    out << ']';
    return out.str();
}

EventDispatcher::~EventDispatcher() = default;

ListenerId EventDispatcher::addEventListener(std::string_view type, Listener listener) {
    return add(type, Entry{0, std::move(listener), {}, false, false});
}

// The guarded flag is stored separately because an empty weak pointer also reports itself expired,
// so the pointer alone could not tell "no guard" from "guard gone".
ListenerId EventDispatcher::addEventListener(std::string_view type, Listener listener,
                                             std::weak_ptr<const void> guard) {
    return add(type, Entry{0, std::move(listener), std::move(guard), true, false});
}

ListenerId EventDispatcher::add(std::string_view type, Entry entry) {
    // Ids count up from 1 across all types of this dispatcher and are not reused after a removal.
    const ListenerId id = entry.id = nextId_++;
    listeners_[std::string(type)].push_back(std::make_shared<Entry>(std::move(entry)));
    // Runs on every addition, not just the first of a type, and after the insertion, so an
    // override sees the new listener in place.
    listenersChanged(type, true);
    return id;
}

void EventDispatcher::removeEventListener(std::string_view type, ListenerId id) {
    auto it = listeners_.find(std::string(type));
    if (it == listeners_.end()) return;
    auto& list = it->second;
    // Erasing from the list does not reach a snapshot already taken; the mark is what stops a
    // delivery in progress from calling this listener.
    for (auto& e : list)
        if (e->id == id) e->removed = true;
    std::erase_if(list, [id](const std::shared_ptr<Entry>& e) { return e->id == id; });
    if (!list.empty()) return;
    listeners_.erase(it);
    listenersChanged(type, false);
}

void EventDispatcher::removeEventListeners(std::string_view type) {
    auto markAll = [](EntryList& list) {
        for (auto& e : list) e->removed = true;
    };
    if (type.empty()) {
        // Taken out first: whoever hears of the change finds this dispatcher already empty.
        auto all = std::move(listeners_);
        // A moved-from map has unspecified contents, so it is emptied explicitly.
        listeners_.clear();
        // Every entry is marked before the first notification, since an override of
        // listenersChanged may run other code.
        for (auto& [name, list] : all) markAll(list);
        for (auto& [name, list] : all) listenersChanged(name, false);
        return;
    }
    auto it = listeners_.find(std::string(type));
    if (it == listeners_.end()) return;
    markAll(it->second);
    listeners_.erase(it);
    listenersChanged(type, false);
}

void EventDispatcher::listenersChanged(std::string_view, bool) {}

bool EventDispatcher::hasEventListener(std::string_view type) const {
    return listenerCount(type) > 0;
}

// Leaves out expired entries that are still in the list, so the count can be 0 while
// hasAnyListener() is true.
std::size_t EventDispatcher::listenerCount(std::string_view type) const {
    auto it = listeners_.find(std::string(type));
    if (it == listeners_.end()) return 0;
    return static_cast<std::size_t>(std::count_if(it->second.begin(), it->second.end(), [](const auto& e) {
        return !e->removed && (!e->guarded || !e->guard.expired());
    }));
}

void EventDispatcher::dispatchEvent(Event& event) {
    // A target set earlier is kept, so an event passed on to a second dispatcher still names the
    // first.
    if (!event.target_) event.target_ = this;
    event.phase_ = EventPhase::AtTarget;
    invokeListeners(event);
}

void EventDispatcher::dispatchEventWith(std::string_view type, bool bubbles, std::any data) {
    // The event lives only for this call, so listeners must not keep a pointer to it. It is not
    // cancelable, so preventDefault() has no effect on it.
    Event e(std::string(type), bubbles, false, std::move(data));
    dispatchEvent(e);
}

void EventDispatcher::invokeListeners(Event& event, std::string_view key) {
    // An owned copy, because the name is needed again after the listeners have run.
    const std::string listKey(key.empty() ? std::string_view(event.type()) : key);
    auto it = listeners_.find(listKey);
    if (it == listeners_.end()) return;
    // A snapshot: listeners added during delivery wait for the next event, removed ones are skipped.
    // Up to four listeners are copied without touching the heap (the common case every frame).
    const auto& live = it->second;
    std::array<std::shared_ptr<Entry>, 4> small;
    std::vector<std::shared_ptr<Entry>> large;
    const std::size_t n = live.size();
    // Four listeners fit the array; a fifth makes the whole list go into the vector. The live list
    // is not touched again after this copy, as a listener may change or erase it.
    if (n <= small.size()) std::copy(live.begin(), live.end(), small.begin());
    else large = live;
    bool sawExpired = false;
    for (std::size_t i = 0; i < n; ++i) {
        // The snapshot's share keeps the entry, and the function being run, alive even if the
        // listener removes itself.
        const std::shared_ptr<Entry>& entry = n <= small.size() ? small[i] : large[i];
        if (entry->removed) continue;
        if (entry->guarded && entry->guard.expired()) {
            sawExpired = true;
            continue;
        }
        // Set again before each call, since a listener may have passed the same event to another
        // dispatcher.
        event.currentTarget_ = this;
        entry->fn(event);
        // Plain stopPropagation() does not end this loop; the remaining listeners of this object
        // still run.
        if (event.stopsImmediatePropagation()) break;
    }
    if (!sawExpired) return;
    // Looked up afresh because the listeners may have erased this list or added others, which can
    // invalidate the earlier iterator.
    auto again = listeners_.find(listKey);
    if (again == listeners_.end()) return;
    std::erase_if(again->second, [](const auto& e) { return e->guarded && e->guard.expired(); });
    if (!again->second.empty()) return;
    listeners_.erase(again);
    listenersChanged(listKey, false);
}

}  // namespace runtime
