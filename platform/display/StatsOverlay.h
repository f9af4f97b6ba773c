#pragma once
// The engine's statistics: frames per second and draw calls, drawn with quads as segment digits so
// it needs no font.
#include "platform/display/DisplayObject.h"

namespace display {

class StatsOverlay : public DisplayObject {
public:
    void update(double passedSeconds, int drawCalls);
    double fps() const { return fps_; }

    Rectangle getBounds(const DisplayObject* targetSpace) const override;
    void render(Painter& painter) override;

private:
    void drawNumber(Painter& painter, int value, double x, double y);

    double fps_ = 0;
    double windowTime_ = 0;
    int windowFrames_ = 0;
    int drawCalls_ = 0;
};

}  // namespace display
