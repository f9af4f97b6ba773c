#pragma once
#include "framework/Extension/Signal/Signal.h"

namespace Ludora {

class ISignalReceiver {
  public:
    virtual ~ISignalReceiver() = default;
    // Receives the very signal that was emitted, not a copy.
    virtual void ReceiveSignal(Signal& signal) = 0;
};

}  // namespace Ludora
