#pragma once
// A price in coins: the value in a "UiCom_CoinValue" label (shrunk to fit its 90 × 50 box) with the
// coin picture 4 right of the box, centred on its height. It never changes; another price needs
// another tag.
#include <memory>

#include "framework/Core/Asset/IPackAssets.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/TextField.h"

namespace Vx {

class UcPrice : public display::DisplayObjectContainer {
  public:
    // `asset`: the game's pack (its "UiCom" atlas); only used while building.
    UcPrice(Ludora::IPackAssets* asset, int value);

    // Callers on light panels recolour it.
    std::shared_ptr<display::TextField> textField;
};

}  // namespace Vx
