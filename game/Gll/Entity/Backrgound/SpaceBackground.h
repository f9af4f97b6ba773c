#pragma once
// The backdrop of the Space level: a purple gradient under a faint star field.
#include <memory>

#include "framework/Core/Asset/IPackAssets.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Gradient.h"

namespace Vx {

class SpaceBackground {
  public:
    static constexpr display::GradientStop kStops[] = {{0x9900CC, 0}, {0x262172, 255}};

    // Builds the backdrop and appends it to the layout.
    SpaceBackground(Ludora::IPackAssets& packAssets, display::Sprite& layout);
    // Nothing to restyle.
    void SetStyle(int) {}

    // Owned by the layer it was appended to.
    const std::shared_ptr<display::Sprite>& sprite() const { return _sprite; }
    const std::shared_ptr<display::Sprite>& stars() const { return _stars; }

  private:
    std::shared_ptr<display::Sprite> _sprite;
    std::shared_ptr<display::Sprite> _stars;
};

}  // namespace Vx
