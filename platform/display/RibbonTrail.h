#pragma once
// A ribbon that trails behind a moving line: a fixed number of segments (cross-sections) of which
// the first ones are the line its owner moves and the others each ease toward the one ahead. It is
// drawn as one textured strip: the texture's left edge at the head, its right edge at the tail,
// its height across the ribbon. It takes no touches.
#include <vector>

#include "platform/display/DisplayObject.h"
#include "platform/display/RenderBackend.h"
#include "platform/display/Texture.h"

namespace display {

// One cross-section: its centre, the heading the ribbon runs along there (radians, as a rotation)
// and its width across (units).
struct RibbonSegment {
    double x = 0, y = 0, rotation = 0, thickness = 0;
};

class RibbonTrail : public DisplayObject, public Animatable {
  public:
    // At least 2 segments, else std::invalid_argument. Every segment, and the line's one, starts
    // at (0, 0), `thickness` wide.
    RibbonTrail(TexturePtr texture, int trailSegments, double thickness = 0);

    bool isPlaying() const { return playing_; }
    // A trail that does not play keeps its shape when its clock advances.
    void setPlaying(bool playing) { playing_ = playing; }
    // The share (0…1) of its distance to the segment ahead that a segment closes in 1/60 s.
    double movingRatio() const { return movingRatio_; }
    void setMovingRatio(double ratio);
    // Opacity of segment i is alphaRatio^i (0…1): the head is opaque, the tail fades.
    double alphaRatio() const { return alphaRatio_; }
    void setAlphaRatio(double ratio);

    // The line the trail follows, head first (one segment at first). Its owner moves it between
    // advances; at each advance the trail's first segments take its values. At most as long as the
    // trail; further segments of the line are ignored.
    std::vector<RibbonSegment>& followLine() { return line_; }
    const std::vector<RibbonSegment>& segments() const { return segments_; }
    int numSegments() const { return static_cast<int>(segments_.size()); }

    // Puts every segment, and the line, at the point: the trail collapses there.
    void reset(double x, double y);

    void advanceTime(double seconds) override;
    Rectangle getBounds(const DisplayObject* targetSpace) const override;
    DisplayObject* hitTest(Point) override { return nullptr; }
    void render(Painter& painter) override;

  private:
    TexturePtr texture_;
    std::vector<RibbonSegment> segments_, line_;
    std::vector<Vertex> vertices_;
    std::vector<int> indices_;
    bool playing_ = true;
    double movingRatio_ = 0.5, alphaRatio_ = 1;
};

}  // namespace display
