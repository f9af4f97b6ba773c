#pragma once
// The game-world scene's two signal emitters.
#include "framework/Extension/Signal/SignalEmiter.h"

namespace Vx {

class EmiterManager {
  public:
    // Nothing emits on it or listens to it.
    Ludora::SignalEmiter collectableEmiter;
    // "ActionPadType": sent by the keyboard controller and the touch pad, received by the hero plane.
    Ludora::SignalEmiter actionPadEmiter;
};

}  // namespace Vx
