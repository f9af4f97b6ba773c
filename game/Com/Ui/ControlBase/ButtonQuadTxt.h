#pragma once
// A command button drawn as a plain rectangle with a white caption shrunk to fit (debug panels).
#include <cstdint>
#include <string>

#include "game/Com/Ui/ControlBase/BtCommandBase.h"

namespace Vx {

class ButtonQuadTxt : public BtCommandBase {
  public:
    // Width and height in units; `color` 0xRRGGBB.
    ButtonQuadTxt(std::function<void()> fnCallBack, std::string text, double width, double height,
                  std::uint32_t color);
};

}  // namespace Vx
