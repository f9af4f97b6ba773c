#pragma once
// A filled circle of one colour centred on its origin. Its hit test is the disc itself, not its
// bounding box, so it takes the touches that land inside it and only those.
#include <cstdint>
#include <vector>

#include "platform/display/DisplayObject.h"
#include "platform/display/RenderBackend.h"

namespace display {

class FilledCircle : public DisplayObject {
  public:
    // Radius in units (negative counts as 0).
    explicit FilledCircle(double radius, std::uint32_t rgb = 0xFFFFFF);

    double radius() const { return radius_; }
    void setRadius(double radius);
    std::uint32_t color() const { return rgb_; }
    void setColor(std::uint32_t rgb);

    Rectangle getBounds(const DisplayObject* targetSpace) const override;
    DisplayObject* hitTest(Point local) override;
    void render(Painter& painter) override;

  private:
    void build();

    double radius_;
    std::uint32_t rgb_;
    std::vector<Vertex> vertices_;  // the centre, then the rim
    std::vector<int> indices_;
};

}  // namespace display
