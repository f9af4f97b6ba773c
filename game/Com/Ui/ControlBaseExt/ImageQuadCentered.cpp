/*
 * Layers a picture over a box of the requested size; both are placed once, at construction.
 */
#include "game/Com/Ui/ControlBaseExt/ImageQuadCentered.h"

#include "game/Global/GlobalConf.h"

namespace Vx {

ImageQuadCentered::ImageQuadCentered(display::TexturePtr texture, double width, double height) {
    box_ = std::make_shared<display::Quad>(width, height, 0xFF00FF);
    box_->setAlpha(GlobalConf::DEBUG_DISPLAY_IMAGE_QUADCENTERED ? 0.5 : 0);
    addChild(box_);
    image_ = std::make_shared<display::Image>(std::move(texture));
    // A picture shown 60 wide in a box of 100 starts at x 20; a larger one overhangs equally on
    // both sides.
    image_->setPosition((width - image_->quadWidth() * image_->scaleX()) / 2,
                        (height - image_->quadHeight() * image_->scaleY()) / 2);
    addChild(image_);
}

}  // namespace Vx
