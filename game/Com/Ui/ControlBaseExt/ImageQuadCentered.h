#pragma once
// A picture centred in a box of fixed size, so the control measures width × height whatever the
// picture's size. The box is invisible, shown at alpha 0.5 when the centred-image debug switch of
// GlobalConf is on as the control is made.
#include <memory>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"

namespace Vx {

class ImageQuadCentered : public display::DisplayObjectContainer {
  public:
    ImageQuadCentered(display::TexturePtr texture, double width, double height);

  private:
    std::shared_ptr<display::Quad> box_;
    std::shared_ptr<display::Image> image_;
};

}  // namespace Vx
