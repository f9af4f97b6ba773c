#pragma once
// A stack of command buttons at one place, of which only the one at `state` is shown (and so can
// be touched).
#include <memory>
#include <vector>

#include "game/Com/Ui/ControlBase/BtCommandBase.h"

namespace Vx {

class ButtonMultiState : public display::DisplayObjectContainer {
  public:
    // Adds the buttons in list order at the origin, then shows state 0.
    explicit ButtonMultiState(std::vector<std::shared_ptr<BtCommandBase>> buttons);

    int state() const { return state_; }
    // An index outside the list changes nothing.
    void setState(int index);

  private:
    std::vector<std::shared_ptr<BtCommandBase>> buttons_;
    int state_ = 0;
};

}  // namespace Vx
