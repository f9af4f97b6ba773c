#pragma once
// A list of work gathered and run in one go, whose room is kept from one run to the next so that
// steady running allocates nothing. A run begun inside another (a task that drains the queue, a
// listener that runs a frame) gathers into a list of its own; the list empties however the run
// ends, an exception included.
#include <vector>

namespace runtime {

template <class T>
class ReusedBatch {
  public:
    void reserve(std::size_t n) { items_.reserve(n); }

    class Run {
      public:
        explicit Run(ReusedBatch& owner)
            : owner_(owner), outer_(!owner.running_), items_(outer_ ? owner.items_ : nested_) {
            owner.running_ = true;
        }
        ~Run() {
            items_.clear();
            if (outer_) owner_.running_ = false;
        }
        Run(const Run&) = delete;
        Run& operator=(const Run&) = delete;
        std::vector<T>& items() { return items_; }

      private:
        ReusedBatch& owner_;
        const bool outer_;
        std::vector<T> nested_;
        std::vector<T>& items_;
    };

  private:
    std::vector<T> items_;
    bool running_ = false;
};

}  // namespace runtime
