#pragma once
// What the two sea backdrops share: a radial gradient over the whole screen and five sea blobs of
// atlas "Background" above it, tinted with the backdrop's blob colour.
#include <array>
#include <cstdint>
#include <memory>
#include <span>

#include "framework/Core/Asset/IPackAssets.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Gradient.h"
#include "platform/display/Image.h"

namespace Vx {

// The backdrop's bottom picture: W × H of a radial gradient centred on the screen, whose 255 circle
// has the radius 1.24 × min(W, H) (game units).
std::shared_ptr<display::Image> MakeBackdropGradient(std::span<const display::GradientStop> stops);

class SeaBackground {
  public:
    // The blobs' tint, whatever the style.
    void SetStyle(int backgroundStyle);

    // The backdrop, owned by the layer it was appended to.
    const std::shared_ptr<display::Sprite>& sprite() const { return _sprite; }
    const std::array<std::shared_ptr<display::Image>, 5>& blobs() const { return _blobs; }

  protected:
    // Builds the backdrop, appends it to the layout and applies style 0.
    SeaBackground(Ludora::IPackAssets& packAssets, display::Sprite& layout,
                  std::span<const display::GradientStop> stops, std::uint32_t blobColor);

  private:
    std::shared_ptr<display::Sprite> _sprite;
    std::array<std::shared_ptr<display::Image>, 5> _blobs;
    std::uint32_t _blobColor;
};

}  // namespace Vx
