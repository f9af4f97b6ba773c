/*
 * Wraps the display layer's trail in a sprite and steers its head. The constructor sets up the
 * trail and adds it as a child; advanceTime then places the head and advances the trail.
 */
#include "framework/Extension/Engine/LuRibbonTrail.h"

#include <stdexcept>

namespace Ludora {

LuRibbonTrail::LuRibbonTrail(display::TexturePtr texture, int trailSegments, double thickness,
                             double movingRatio, double alphaRatio, bool isPlaying,
                             std::shared_ptr<display::DisplayObject> displayObjectToFallow,
                             std::shared_ptr<const display::Point> pointToFallow)
    : ribbonTrail_(std::make_shared<display::RibbonTrail>(std::move(texture), trailSegments, thickness)),
      displayObjectToFallow_(std::move(displayObjectToFallow)),
      pointToFallow_(std::move(pointToFallow)),
      thickness_(thickness) {
    // Tests the members, since the parameters were moved from in the initialiser list.
    if (pointToFallow_ && !displayObjectToFallow_) throw std::invalid_argument(kPointWithoutObjectError);
    ribbonTrail_->setPlaying(isPlaying);
    ribbonTrail_->setMovingRatio(movingRatio);
    ribbonTrail_->setAlphaRatio(alphaRatio);
    addChild(ribbonTrail_);
}

void LuRibbonTrail::advanceTime(double seconds) {
    if (displayObjectToFallow_) {
        // A reference into the trail's own line, so the writes below take effect in place.
        display::RibbonSegment& head = ribbonTrail_->followLine().front();
        head.x = pointToFallow_ ? pointToFallow_->x : displayObjectToFallow_->x();
        head.y = pointToFallow_ ? pointToFallow_->y : displayObjectToFallow_->y();
        head.thickness = thickness_;
        head.rotation = displayObjectToFallow_->rotation();
    }
    // Runs after the head is placed, so the trail advances towards the current position, not the
    // previous one.
    ribbonTrail_->advanceTime(seconds);
}

void LuRibbonTrail::Reset(double x, double y) {
    // With an object to follow, the next advance puts the head back on its target, so move the
    // target as well.
    ribbonTrail_->reset(x, y);
}

}  // namespace Ludora
