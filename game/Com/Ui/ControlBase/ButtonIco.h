#pragma once
// A command button showing an icon centred on a back picture (the back at the origin).
#include "game/Com/Ui/ControlBase/BtCommandBase.h"
#include "platform/display/Image.h"

namespace Vx {

class ButtonIco : public BtCommandBase {
  public:
    ButtonIco(std::function<void()> fnCallBack, display::TexturePtr icon, display::TexturePtr back);
};

}  // namespace Vx
