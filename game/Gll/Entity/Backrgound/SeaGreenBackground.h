#pragma once
// The backdrop of the Twister level: a green sea.
#include "game/Gll/Entity/Backrgound/SeaBackground.h"

namespace Vx {

class SeaGreenBackground : public SeaBackground {
  public:
    static constexpr std::uint32_t kBlobColor = 0x51C1BB;
    static constexpr display::GradientStop kStops[] = {{0x77CECA, 0}, {0x66C8C2, 180}, {0x2C968E, 255}};

    SeaGreenBackground(Ludora::IPackAssets& packAssets, display::Sprite& layout)
        : SeaBackground(packAssets, layout, kStops, kBlobColor) {}
};

}  // namespace Vx
