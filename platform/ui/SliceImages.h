#pragma once
// Pictures that stretch without distorting their ends: a three-slice image (left cap, stretched
// middle, right cap) and a tiled image (the picture repeated over a box). Both cut and repeat the
// untrimmed picture (the texture's frame), so an atlas that trimmed transparent borders away does
// not move the caps. Sizes are local units; setting the width or height resizes the box, not the
// scale.
#include <array>

#include "platform/display/DisplayObject.h"
#include "platform/display/Texture.h"

namespace ui {

class ThreeSliceImage : public display::DisplayObject {
  public:
    // Cuts the picture at `firstRegion` and `firstRegion + secondRegion` from its left edge; the
    // right cap is the rest. Starts at the picture's own size.
    ThreeSliceImage(display::TexturePtr texture, double firstRegion, double secondRegion);

    double boxWidth() const { return w_; }
    double boxHeight() const { return h_; }
    // Narrower than both caps, the caps shrink alike and the middle vanishes.
    void setWidth(double w) override { w_ = w; }
    void setHeight(double h) override { h_ = h; }

    display::Rectangle getBounds(const display::DisplayObject* targetSpace) const override;
    void render(display::Painter& painter) override;

  private:
    std::array<display::TexturePtr, 3> slices_;  // null where trimming left a slice empty
    std::array<double, 3> widths_;
    double w_, h_;
};

class TiledImage : public display::DisplayObject {
  public:
    TiledImage(display::TexturePtr texture, double width, double height);

    void setWidth(double w) override { w_ = w; }
    void setHeight(double h) override { h_ = h; }

    display::Rectangle getBounds(const display::DisplayObject* targetSpace) const override;
    void render(display::Painter& painter) override;

  private:
    display::TexturePtr texture_;
    double w_, h_;
};

}  // namespace ui
