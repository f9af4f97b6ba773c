#pragma once
// A typed signal: listeners get the payload in order of subscription. A listener may be once-only
// or tied to a guard (a weak pointer to its owner); a listener whose guard has expired is dropped
// instead of called, so nothing reaches an object that has ended. Listeners may add or remove
// listeners while a payload is being delivered: a removed one is not called any more, an added one
// waits for the next emission.
#include <cstdint>
#include <functional>
#include <memory>
#include <variant>
#include <vector>

namespace services {

// The payload of a signal that carries nothing.
using NoPayload = std::monostate;

template <class Payload>
class Signal {
  public:
    using Listener = std::function<void(const Payload&)>;
    using Id = std::uint64_t;

    Id add(Listener fn) { return push(std::move(fn), {}, false, false); }
    Id add(Listener fn, std::weak_ptr<const void> guard) {
        return push(std::move(fn), std::move(guard), true, false);
    }
    Id addOnce(Listener fn) { return push(std::move(fn), {}, false, true); }

    void remove(Id id) {
        for (auto& e : entries_)
            if (e->id == id) e->removed = true;
        prune();
    }
    void removeAll() {
        for (auto& e : entries_) e->removed = true;
        entries_.clear();
    }
    std::size_t numListeners() const {
        std::size_t n = 0;
        for (const auto& e : entries_) n += (!e->removed && (!e->guarded || !e->guard.expired())) ? 1 : 0;
        return n;
    }

    void emit(const Payload& payload) {
        const auto snapshot = entries_;
        for (const auto& e : snapshot) {
            if (e->removed) continue;
            if (e->guarded && e->guard.expired()) {
                e->removed = true;
                continue;
            }
            if (e->once) e->removed = true;
            // The entry stays alive for the call even if the listener removes it.
            e->fn(payload);
        }
        prune();
    }

  private:
    struct Entry {
        Id id;
        Listener fn;
        std::weak_ptr<const void> guard;
        bool guarded, once, removed;
    };

    Id push(Listener fn, std::weak_ptr<const void> guard, bool guarded, bool once) {
        auto e =
            std::make_shared<Entry>(Entry{nextId_++, std::move(fn), std::move(guard), guarded, once, false});
        entries_.push_back(std::move(e));
        return entries_.back()->id;
    }
    void prune() {
        std::erase_if(entries_, [](const auto& e) { return e->removed; });
    }

    std::vector<std::shared_ptr<Entry>> entries_;
    Id nextId_ = 1;
};

}  // namespace services
