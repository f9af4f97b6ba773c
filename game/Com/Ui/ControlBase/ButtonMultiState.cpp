/*
 * Keeps all its buttons as children and switches between them by visibility alone.
 */
#include "game/Com/Ui/ControlBase/ButtonMultiState.h"

namespace Vx {

ButtonMultiState::ButtonMultiState(std::vector<std::shared_ptr<BtCommandBase>> buttons)
    : buttons_(std::move(buttons)) {
    for (const auto& b : buttons_) addChild(b);
    // With an empty list this returns early and the state stays 0.
    setState(0);
}

void ButtonMultiState::setState(int index) {
    if (index < 0 || index >= static_cast<int>(buttons_.size())) return;
    state_ = index;
    for (std::size_t i = 0; i < buttons_.size(); ++i) buttons_[i]->setVisible(static_cast<int>(i) == index);
}

}  // namespace Vx
