#pragma once
// A scene sprite that shows and takes touches only inside a rectangle of its own frame: what its
// children draw beyond it is cut off, and its bounds end there.
#include "framework/Core/LuSprite.h"
#include "platform/display/Geometry.h"

namespace Vx {

class ClippedSprite : public Ludora::LuSprite {
  public:
    ClippedSprite(Ludora::LuScene* scene, display::Rectangle clipRect);

    const display::Rectangle& clipRect() const { return clipRect_; }

    display::Rectangle getBounds(const display::DisplayObject* targetSpace) const override;
    display::DisplayObject* hitTest(display::Point local) override;
    void render(display::Painter& painter) override;

  private:
    display::Rectangle clipRect_;
};

}  // namespace Vx
