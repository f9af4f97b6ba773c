#pragma once
// The physics debug drawing on the display layer: a display object that shows the shapes that the
// last flush() took in. Put it on a stage above the game, in the space's units; its owner moves
// and scales it with the camera.
#include <memory>

#include "platform/display/DisplayObject.h"
#include "platform/physics/DebugDraw.h"

namespace physics {

class DisplayDebugDraw : public DebugSink {
  public:
    // Only what lies within width × height (game units, from the origin) is shown.
    DisplayDebugDraw(double width, double height);
    ~DisplayDebugDraw() override;

    // The display object; shared with whoever puts it on a stage.
    const std::shared_ptr<display::DisplayObject>& display() const { return display_; }

    // A frame of drawing: clear(), then draw() or the sink calls, then flush(). Until flush() the
    // display keeps showing the previous frame.
    void clear();
    void draw(const Space& space);
    void flush();

    void circle(Vec2 centre, double radius, DebugColor outline, DebugColor fill) override;
    void polygon(std::span<const Vec2> points, DebugColor outline, DebugColor fill) override;
    void segment(Vec2 from, Vec2 to, DebugColor colour) override;

  private:
    class Layer;
    std::shared_ptr<Layer> layer_;
    std::shared_ptr<display::DisplayObject> display_;
};

}  // namespace physics
