/*
 * Draws a value as the width of a fill quad over a background. Direct calls and tweens of "value"
 * both end in setValue, so the same limits apply to both.
 */
#include "game/Com/Ui/ControlBaseExt/ProgressBar2Quad.h"

#include <algorithm>

namespace Vx {

ProgressBar2Quad::ProgressBar2Quad(double maxValue, std::uint32_t backgroundColor, double backgroundAlpha,
                                   std::uint32_t fillColor, double height, double width, int margin)
    : maxValue_(maxValue), margin_(margin) {
    background_ = std::make_shared<display::Quad>(width, height, backgroundColor);
    background_->setAlpha(backgroundAlpha);
    background_->setTouchable(false);
    addChild(background_);
    fill_ = std::make_shared<display::Quad>(width - 2 * margin, height - 2 * margin, fillColor);
    fill_->setPosition(margin, margin);
    addChild(fill_);
    // The fill was made at full inner width; this empties it for a positive maximum.
    setValue(0);
}

void ProgressBar2Quad::setValue(double v) {
    // Stored before the range test, so value() reports even a number the fill does not show.
    value_ = v;
    const double ratio = v / maxValue_;
    if (!(ratio <= 1)) return;
    // A tween that overshoots below 0 would draw the fill leftwards, outside the bar.
    const double inner = background_->quadWidth() - 2 * margin_;
    // A width of 104 with margin 2 leaves 100 inside; value 30 of 120 makes the fill 25 wide.
    fill_->setSize(inner * std::max(0.0, ratio), fill_->quadHeight());
}

bool ProgressBar2Quad::getTweenProperty(std::string_view name, double& out) const {
    if (name == "value") {
        out = value_;
        return true;
    }
    return DisplayObjectContainer::getTweenProperty(name, out);
}

bool ProgressBar2Quad::setTweenProperty(std::string_view name, double v) {
    if (name == "value") {
        setValue(v);
        return true;
    }
    return DisplayObjectContainer::setTweenProperty(name, v);
}

}  // namespace Vx
