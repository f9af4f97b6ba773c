#pragma once
// A bar: a background quad and a fill quad inset by `margin` on every side whose width follows
// value / maxValue. Users tween "value" (also a tween property by that name).
#include <cstdint>
#include <memory>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Quad.h"

namespace Vx {

class ProgressBar2Quad : public display::DisplayObjectContainer {
  public:
    // Height before width. Colours 0xRRGGBB, alpha 0…1, sizes in units; starts at value 0.
    ProgressBar2Quad(double maxValue, std::uint32_t backgroundColor, double backgroundAlpha,
                     std::uint32_t fillColor, double height, double width, int margin);

    double value() const { return value_; }
    // At most the maximum: the fill takes that share of the inner width (nothing below 0). Above
    // the maximum, or with a quotient that is no number (0 / 0), the fill keeps its width.
    void setValue(double v);
    double maxValue() const { return maxValue_; }
    // Only stored: the fill changes at the next value.
    void setMaxValue(double v) { maxValue_ = v; }
    double fillWidth() const { return fill_->quadWidth(); }

    bool getTweenProperty(std::string_view name, double& out) const override;
    bool setTweenProperty(std::string_view name, double value) override;

  private:
    std::shared_ptr<display::Quad> background_, fill_;
    double maxValue_, value_ = 0;
    int margin_;
};

}  // namespace Vx
