/*
 * Keeps a list of weakly held receivers per signal type and walks the matching list on each
 * emission.
 */
#include "framework/Extension/Signal/SignalEmiter.h"

namespace Ludora {

void SignalEmiter::AddISignalReceiver(const std::shared_ptr<ISignalReceiver>& receiver,
                                      const std::string& signalType) {
    if (!receiver) return;
    // The raw pointer serves only for comparison, so a registration can still be removed once the
    // weak pointer has expired.
    receivers_[signalType].push_back({receiver, receiver.get()});
}

void SignalEmiter::RemoveISignalReceiver(const ISignalReceiver* receiver, const std::string& signalType) {
    auto found = receivers_.find(signalType);
    if (found == receivers_.end()) return;
    auto& list = found->second;
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->identity == receiver) {
            // One entry goes per call; a receiver added twice still gets the signal once.
            list.erase(it);
            return;
        }
    }
}

void SignalEmiter::EmitSignal(Signal& signal) {
    auto found = receivers_.find(signal.signalType);
    if (found == receivers_.end()) return;
    // Indexed, the length read before each call: a receiver may register others while it runs,
    // which can move the list.
    const std::vector<Entry>& list = found->second;
    for (std::size_t i = 0; i < list.size(); ++i) {
        // The locked pointer keeps the receiver alive until its call returns.
        if (std::shared_ptr<ISignalReceiver> receiver = list[i].receiver.lock())
            receiver->ReceiveSignal(signal);
    }
}

}  // namespace Ludora
