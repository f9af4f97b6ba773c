#pragma once
// The shape of every operation that waits on the network or a platform service: made with its
// inputs, started by call(), ended by succeed() or fail(). The payload goes to the listeners of
// that signal only, in order of subscription; then every listener of both signals is removed and
// the operation is idle again, ready for another call(). An operation made with std::make_shared
// keeps itself alive while it runs, so a caller may start one and let it go.
#include <memory>

#include "platform/services/Signal.h"

namespace services {

template <class Success, class Failure>
class AsyncOperation : public std::enable_shared_from_this<AsyncOperation<Success, Failure>> {
  public:
    Signal<Success> succeeded;
    Signal<Failure> failed;

    virtual ~AsyncOperation() = default;

    bool isRunning() const { return running_; }

    // Starts the work unless the operation is already running.
    void call() {
        if (running_) return;
        running_ = true;
        answered_ = false;
        self_ = this->weak_from_this().lock();
        run();
    }

  protected:
    // The work; it ends the run through succeed() or fail(), now or later.
    virtual void run() = 0;

    // The first answer of a run counts; later ones reach no one. Either may destroy the operation
    // (its last owner may be a listener), so callers touch no member afterwards.
    void succeed(const Success& payload = Success{}) { finish(succeeded, payload); }
    void fail(const Failure& payload) { finish(failed, payload); }

  private:
    template <class T>
    void finish(Signal<T>& signal, const T& payload) {
        if (!running_ || answered_) return;
        answered_ = true;
        const auto keep = std::move(self_);
        signal.emit(payload);
        succeeded.removeAll();
        failed.removeAll();
        running_ = false;
    }

    bool running_ = false;
    bool answered_ = false;
    std::shared_ptr<AsyncOperation> self_;
};

}  // namespace services
