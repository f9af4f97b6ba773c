#pragma once
// The backdrop of the Fulmix level (and of the language scene): a blue sea.
#include "game/Gll/Entity/Backrgound/SeaBackground.h"

namespace Vx {

class SeaBlueBackground : public SeaBackground {
  public:
    static constexpr std::uint32_t kBlobColor = 0x5BB4F6;
    static constexpr display::GradientStop kStops[] = {{0x73CCF6, 0}, {0x5BB4F6, 180}, {0x1793F7, 255}};

    SeaBlueBackground(Ludora::IPackAssets& packAssets, display::Sprite& layout)
        : SeaBackground(packAssets, layout, kStops, kBlobColor) {}
};

}  // namespace Vx
