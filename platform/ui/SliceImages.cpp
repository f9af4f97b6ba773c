/*
 * Fits a picture into a box of another size, either as two fixed ends around a stretched middle or
 * as repeated tiles. The three-slice constructor cuts the texture once and keeps the slice widths;
 * render then only shares the current box width among the slices, so resizing needs no new cut.
 * The bounds of both kinds are the box, not the picture.
 */
#include "platform/ui/SliceImages.h"

#include <algorithm>
#include <cmath>

#include "platform/display/Painter.h"

namespace ui {
namespace {
constexpr std::uint32_t kWhite[4] = {0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF};

// The part of the picture between x0 and x1 of its untrimmed frame, as a texture whose own frame
// is that band; null when trimming removed every pixel of it.
display::TexturePtr band(const display::TexturePtr& texture, double x0, double x1) {
    const display::Rectangle& region = texture->regionInBase();
    const display::Rectangle frame =
        texture->frame().value_or(display::Rectangle{0, 0, region.width, region.height});
    // If a 40-wide picture lost 5 columns on the left and kept 30, frame.x is -5 and left is 5.
    // The band 0 to 10 then keeps columns 5 to 10: a region 5 wide starting at 0, in a frame with
    // x -5 and width 10.
    const double left = -frame.x;  // where the kept pixels start within the frame
    const double i0 = std::max(x0, left), i1 = std::min(x1, left + region.width);
    if (i1 <= i0) return nullptr;
    return display::Texture::region(texture, {i0 - left, 0, i1 - i0, region.height},
                                    display::Rectangle{-(i0 - x0), frame.y, x1 - x0, frame.height});
}
}  // namespace

ThreeSliceImage::ThreeSliceImage(display::TexturePtr texture, double firstRegion, double secondRegion)
    : w_(texture->width()), h_(texture->height()) {
    // The clamps keep the cuts in order inside the picture: width 30 with regions 20 and 20 cuts
    // at 20 and 30, leaving a right cap of width 0 and a null slice.
    const double cut1 = std::clamp(firstRegion, 0.0, w_),
                 cut2 = std::clamp(firstRegion + secondRegion, cut1, w_);
    widths_ = {cut1, cut2 - cut1, w_ - cut2};
    slices_ = {band(texture, 0, cut1), band(texture, cut1, cut2), band(texture, cut2, w_)};
}

display::Rectangle ThreeSliceImage::getBounds(const display::DisplayObject* targetSpace) const {
    return getTransformationMatrix(targetSpace).transformBounds({0, 0, w_, h_});
}

void ThreeSliceImage::render(display::Painter& painter) {
    const double caps = widths_[0] + widths_[2];
    // Caps of 10 and 20 in a box 15 wide give k = 0.5, so they are drawn 5 and 10 wide with no
    // middle. Testing caps > 0 also avoids dividing by zero.
    const double k = caps > 0 && w_ < caps ? std::max(0.0, w_) / caps : 1.0;
    const double drawn[3] = {widths_[0] * k, k < 1 ? 0 : w_ - caps, widths_[2] * k};
    double x = 0;
    for (std::size_t i = 0; i < 3; ++i) {
        if (slices_[i] && drawn[i] > 0) painter.drawQuad({x, 0, drawn[i], h_}, kWhite, 1.0, slices_[i].get());
        // Advances past a null slice too, so the next one keeps its place.
        x += drawn[i];
    }
}

TiledImage::TiledImage(display::TexturePtr texture, double width, double height)
    : texture_(std::move(texture)), w_(width), h_(height) {}

display::Rectangle TiledImage::getBounds(const display::DisplayObject* targetSpace) const {
    return getTransformationMatrix(targetSpace).transformBounds({0, 0, w_, h_});
}

void TiledImage::render(display::Painter& painter) {
    const double tw = texture_->width(), th = texture_->height();
    // A tile size of zero would never advance the loops below.
    if (tw <= 0 || th <= 0 || w_ <= 0 || h_ <= 0) return;
    const bool partial = std::fmod(w_, tw) != 0 || std::fmod(h_, th) != 0;
    // Whole tiles are drawn, so the last may overhang: 30-wide tiles in a box of 100 start at 0,
    // 30, 60 and 90, and the clip cuts the last at 100.
    if (partial) painter.pushClip({0, 0, w_, h_});
    for (double y = 0; y < h_; y += th)
        for (double x = 0; x < w_; x += tw) painter.drawQuad({x, y, tw, th}, kWhite, 1.0, texture_.get());
    if (partial) painter.popClip();
}

}  // namespace ui
