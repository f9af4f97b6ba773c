#pragma once
// The frame of the menu panels: a dark header 526 × 56 and, right under it, a translucent white
// body down to the bottom of the game area. Panels put their icon, tab bar and close button in
// `header` and their lists, sized to the body, in `body`.
#include <memory>

#include "platform/display/DisplayObjectContainer.h"

namespace Vx {

class PanelBase : public display::DisplayObjectContainer {
  public:
    // The body reaches the framework's game height (0 high before the framework is made).
    PanelBase();

    std::shared_ptr<display::Sprite> header;
    std::shared_ptr<display::Sprite> body;
};

}  // namespace Vx
