#pragma once
// A command button showing one picture at its origin.
#include "game/Com/Ui/ControlBase/BtCommandBase.h"
#include "platform/display/Image.h"

namespace Vx {

class ButtonTexture : public BtCommandBase {
  public:
    ButtonTexture(std::function<void()> fnCallBack, display::TexturePtr texture);

    // The picture, for users that tint, mirror or move it.
    std::shared_ptr<display::Image> imBack;
};

// A ButtonTexture with a caption strip (texture width + 64) × 32 above the picture, its bottom on
// the button's origin line; the picture moves right by 32, so both share one vertical axis.
class ButtonTextureTitle : public ButtonTexture {
  public:
    ButtonTextureTitle(std::function<void()> fnCallBack, display::TexturePtr texture, std::string title);
};

}  // namespace Vx
