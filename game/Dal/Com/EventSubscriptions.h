#pragma once
// Listeners an object holds on a platform service's events while it waits for an answer. They are
// removed by clear() and at the latest when the holder ends, so no event reaches a holder that is gone.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/runtime/Event.h"

namespace Vx {

class EventSubscriptions {
  public:
    EventSubscriptions() = default;
    EventSubscriptions(const EventSubscriptions&) = delete;
    EventSubscriptions& operator=(const EventSubscriptions&) = delete;
    ~EventSubscriptions() { clear(); }

    void add(const std::shared_ptr<runtime::EventDispatcher>& source, const char* type,
             runtime::Listener listener) {
        if (source_ != source) clear();
        source_ = source;
        ids_.emplace_back(type, source->addEventListener(type, std::move(listener)));
    }
    void clear() {
        if (source_)
            for (const auto& [type, id] : ids_) source_->removeEventListener(type, id);
        ids_.clear();
        source_.reset();
    }
    bool empty() const { return ids_.empty(); }

  private:
    std::shared_ptr<runtime::EventDispatcher> source_;
    std::vector<std::pair<std::string, runtime::ListenerId>> ids_;
};

}  // namespace Vx
