#pragma once
// A filled rectangle from (0, 0) to (width, height), one colour or one per corner.
#include <array>
#include <cstdint>

#include "platform/display/DisplayObject.h"

namespace display {

class Quad : public DisplayObject {
public:
    Quad(double width, double height, std::uint32_t rgb = 0xFFFFFF);

    std::uint32_t color() const { return colors_[0]; }
    void setColor(std::uint32_t rgb) { colors_.fill(rgb & 0xFFFFFF); }
    // Corners: 0 top-left, 1 top-right, 2 bottom-left, 3 bottom-right.
    void setVertexColor(int corner, std::uint32_t rgb) { colors_[static_cast<std::size_t>(corner & 3)] = rgb & 0xFFFFFF; }
    std::uint32_t vertexColor(int corner) const { return colors_[static_cast<std::size_t>(corner & 3)]; }

    // The unscaled size of the rectangle.
    double quadWidth() const { return w_; }
    double quadHeight() const { return h_; }
    void setSize(double width, double height);

    Rectangle getBounds(const DisplayObject* targetSpace) const override;
    void render(Painter& painter) override;
    bool getTweenProperty(std::string_view name, double& out) const override;
    bool setTweenProperty(std::string_view name, double value) override;

protected:
    double w_, h_;
    std::array<std::uint32_t, 4> colors_;
};

}  // namespace display
