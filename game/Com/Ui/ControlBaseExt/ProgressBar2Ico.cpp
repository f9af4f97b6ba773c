/*
 * Shows a count as a row of icons made once in the constructor. setValue swaps their textures and
 * setMaxValue their visibility, so the two work independently and neither adds icons.
 */
#include "game/Com/Ui/ControlBaseExt/ProgressBar2Ico.h"

#include <algorithm>

namespace Vx {

ProgressBar2Ico::ProgressBar2Ico(display::TexturePtr activeTexture, display::TexturePtr inactiveTexture,
                                 double width, double height, int maxValue)
    : active_(std::move(activeTexture)), inactive_(std::move(inactiveTexture)) {
    auto layout = std::make_shared<ui::HorizontalLayout>();
    layout->gap = 10;
    layout->verticalAlign = ui::VerticalAlign::Middle;
    row_ = std::make_shared<ui::LayoutGroup>(layout, width, height);
    row_->setTouchable(false);
    for (int i = 0; i < maxValue; ++i) {
        icons_.push_back(std::make_shared<display::Image>(active_));
        row_->addChild(icons_.back());
    }
    addChild(row_);
    setTouchable(false);
}

std::size_t ProgressBar2Ico::count(int value) const {
    // Negative values are raised to 0 before the cast, since -1 as a size would become huge and
    // light every icon.
    return std::min(icons_.size(), static_cast<std::size_t>(std::max(0, value)));
}

void ProgressBar2Ico::setValue(int value) {
    const std::size_t active = count(value);
    for (std::size_t i = 0; i < icons_.size(); ++i) {
        icons_[i]->setTexture(i < active ? active_ : inactive_);
        // The two textures may differ in size, so each image is fitted to its new one.
        icons_[i]->readjustSize();
    }
    // Icon sizes may have changed, so the row has to be laid out again.
    row_->invalidate();
}

void ProgressBar2Ico::setMaxValue(int value) {
    const std::size_t shown = count(value);
    for (std::size_t i = 0; i < icons_.size(); ++i) icons_[i]->setVisible(i < shown);
}

}  // namespace Vx
