#pragma once
// Events and their dispatchers: the common currency between the runtime, the display tree and the
// framework. One thread; listeners may add or remove listeners (their own included) while an event
// is being delivered.
#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace runtime {

class EventDispatcher;

enum class EventPhase : std::uint8_t { None = 0, Capturing = 1, AtTarget = 2, Bubbling = 3 };

class Event {
public:
    explicit Event(std::string type, bool bubbles = false, bool cancelable = false, std::any data = {});
    virtual ~Event() = default;

    const std::string& type() const { return type_; }
    bool bubbles() const { return bubbles_; }
    bool cancelable() const { return cancelable_; }
    const std::any& data() const { return data_; }
    void setData(std::any data) { data_ = std::move(data); }

    // Set by the dispatcher while the event travels; not owned.
    EventDispatcher* target() const { return target_; }
    EventDispatcher* currentTarget() const { return currentTarget_; }
    EventPhase eventPhase() const { return phase_; }

    void stopPropagation() { stopsPropagation_ = true; }
    void stopImmediatePropagation() { stopsPropagation_ = stopsImmediatePropagation_ = true; }
    bool stopsPropagation() const { return stopsPropagation_; }
    bool stopsImmediatePropagation() const { return stopsImmediatePropagation_; }

    // Only a cancelable event can have its default action prevented.
    void preventDefault() { if (cancelable_) defaultPrevented_ = true; }
    bool isDefaultPrevented() const { return defaultPrevented_; }

    // The runtime's usual text form: [Event type="..." bubbles=false cancelable=false eventPhase=2]
    virtual std::string toString() const;
    std::string formatToString(std::string_view className, std::initializer_list<std::string_view> fields) const;

private:
    friend class EventDispatcher;
    std::string type_;
    bool bubbles_;
    bool cancelable_;
    std::any data_;
    EventDispatcher* target_ = nullptr;
    EventDispatcher* currentTarget_ = nullptr;
    EventPhase phase_ = EventPhase::None;
    bool stopsPropagation_ = false;
    bool stopsImmediatePropagation_ = false;
    bool defaultPrevented_ = false;
};

using ListenerId = std::uint64_t;
using Listener = std::function<void(Event&)>;

// Holds listeners by event type. A listener can be tied to a guard: once the guard's owner is gone
// (the weak pointer expired) the listener is dropped instead of called, so nothing calls into a
// destroyed object.
class EventDispatcher {
public:
    EventDispatcher() = default;
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;
    virtual ~EventDispatcher();

    ListenerId addEventListener(std::string_view type, Listener listener);
    ListenerId addEventListener(std::string_view type, Listener listener, std::weak_ptr<const void> guard);
    void removeEventListener(std::string_view type, ListenerId id);
    // Removes every listener of one type, or of every type when `type` is empty.
    void removeEventListeners(std::string_view type = {});
    bool hasEventListener(std::string_view type) const;
    bool hasAnyListener() const { return !listeners_.empty(); }
    std::size_t listenerCount(std::string_view type) const;

    // Delivers to this object's listeners only (no tree); sets target when it is not set yet.
    virtual void dispatchEvent(Event& event);
    void dispatchEventWith(std::string_view type, bool bubbles = false, std::any data = {});

protected:
    // Calls this object's listeners for the event as its current target; `key` selects another
    // list than the event's type (capture listeners).
    void invokeListeners(Event& event, std::string_view key = {});
    static void setTarget(Event& e, EventDispatcher* t) { e.target_ = t; }
    static void setPhase(Event& e, EventPhase p) { e.phase_ = p; }
    // Told after a listener of `type` is added (`present`) and after the last one goes.
    virtual void listenersChanged(std::string_view type, bool present);

private:
    struct Entry {
        ListenerId id;
        Listener fn;
        std::weak_ptr<const void> guard;
        bool guarded;
        bool removed;
    };
    using EntryList = std::vector<std::shared_ptr<Entry>>;
    ListenerId add(std::string_view type, Entry entry);
    std::unordered_map<std::string, EntryList> listeners_;
    ListenerId nextId_ = 1;
};

}  // namespace runtime
