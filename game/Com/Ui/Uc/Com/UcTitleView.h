#pragma once
// The title banner: the "BackBigTitle" picture cut in three (caps of 32 at each end, the middle
// stretched) 256 wide at alpha 0.2, under a 256 × 48 title in white bold, centred, shrunk to fit.
#include <string>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/TextureAtlas.h"

namespace Vx {

class UcTitleView : public display::DisplayObjectContainer {
  public:
    // `uiCom`: the "UiCom" atlas.
    UcTitleView(std::string title, const display::TextureAtlas& uiCom);
};

}  // namespace Vx
