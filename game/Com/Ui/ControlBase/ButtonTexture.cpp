/*
 * Builds a button from one picture, and a titled variant that adds a caption and shifts the
 * picture to stay centred under it.
 */
#include "game/Com/Ui/ControlBase/ButtonTexture.h"

#include "game/Com/Ui/ControlTheme/BorderTextField.h"

namespace Vx {
namespace {
constexpr double kCaptionExtraWidth = 64, kCaptionHeight = 32;
}

ButtonTexture::ButtonTexture(std::function<void()> command, display::TexturePtr texture)
    : BtCommandBase(std::move(command)), imBack(std::make_shared<display::Image>(std::move(texture))) {
    addChild(imBack);
}

ButtonTextureTitle::ButtonTextureTitle(std::function<void()> command, display::TexturePtr texture,
                                       std::string title)
    : ButtonTexture(std::move(command), std::move(texture)) {
    const double pictureW = imBack->quadWidth();
    // A picture 100 wide gets a caption box 164 wide; moved to x 32 it ends at 132, leaving 32 on
    // either side.
    auto caption = std::make_shared<BorderTextField>(pictureW + kCaptionExtraWidth, kCaptionHeight,
                                                     std::move(title), "OpenSansBold", 20, 0xFFFFFF, true);
    caption->setAutoScale(true);
    // The strip covers y -32 to 0.
    caption->setY(-kCaptionHeight);
    addChild(caption);
    imBack->setX(kCaptionExtraWidth / 2);
}

}  // namespace Vx
