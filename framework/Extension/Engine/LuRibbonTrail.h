#pragma once
// A ribbon trail behind a display object: a sprite holding the display layer's trail, advanced
// by an animation clock. At each advance the trail's head goes to the point to follow when there
// is one (read anew each time, so its owner moves it), else to the object's x and y, with the
// given thickness and the object's rotation; then the trail moves on.
#include <memory>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/RibbonTrail.h"

namespace Ludora {

class LuRibbonTrail : public display::Sprite, public display::Animatable {
  public:
    // The point supplies the position and the object the heading, so a point needs an object:
    // without one the constructor throws std::invalid_argument with kPointWithoutObjectError.
    // With neither the head stays where it is. Both are shared with their owner; the point is in
    // this sprite's parent's space, as is the object.
    static constexpr const char* kPointWithoutObjectError =
        "LuRibbonTrail: a point to follow needs an object to follow, for its rotation";

    LuRibbonTrail(display::TexturePtr texture, int trailSegments, double thickness, double movingRatio,
                  double alphaRatio, bool isPlaying,
                  std::shared_ptr<display::DisplayObject> displayObjectToFallow,
                  std::shared_ptr<const display::Point> pointToFallow = nullptr);

    // The trail itself, for its other settings (showing, hiding, playing).
    const std::shared_ptr<display::RibbonTrail>& ribbonTrail() const { return ribbonTrail_; }

    void advanceTime(double seconds) override;
    // Collapses the whole trail onto (x, y), so nothing is drawn between where it was and there.
    void Reset(double x, double y);

  private:
    std::shared_ptr<display::RibbonTrail> ribbonTrail_;
    std::shared_ptr<display::DisplayObject> displayObjectToFallow_;
    std::shared_ptr<const display::Point> pointToFallow_;
    double thickness_;
};

}  // namespace Ludora
