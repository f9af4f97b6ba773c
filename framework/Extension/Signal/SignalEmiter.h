#pragma once
// Delivers signals to the receivers registered under their type, synchronously, in order of
// registration. Emission allocates nothing.
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "framework/Extension/Signal/ISignalReceiver.h"

namespace Ludora {

class SignalEmiter {
  public:
    // Appends the receiver to the list of that type; no duplicate check. The emitter does not own
    // it: a receiver that has been destroyed is skipped.
    void AddISignalReceiver(const std::shared_ptr<ISignalReceiver>& receiver, const std::string& signalType);
    // Removes the first registration of the receiver under that type, if any.
    void RemoveISignalReceiver(const ISignalReceiver* receiver, const std::string& signalType);
    // Calls every receiver of the signal's type; receivers added meanwhile are called too, after
    // the others. A type nobody listens to is dropped silently.
    void EmitSignal(Signal& signal);

  private:
    struct Entry {
        std::weak_ptr<ISignalReceiver> receiver;
        const ISignalReceiver* identity;
    };
    std::unordered_map<std::string, std::vector<Entry>> receivers_;
};

}  // namespace Ludora
