#pragma once
// The game's pack: every picture, font, skeletal animation, particle setting, data set and sound
// outside the splash. Made once by the business hub; it lives for the whole run.
#include "framework/Core/Asset/AbstractAssetEmb.h"

namespace Vx {

class AssetGame : public Ludora::AbstractAssetEmb {
  public:
    // Registers the outline fonts "OpenSansBold" and "OpenSansRegular" and the bitmap font
    // "BmpOpenSansBold" with the text renderer, and warms up the launch sound.
    explicit AssetGame(int scaleFactorTexture);
    // The members it declares; also without an instance.
    static std::span<const Ludora::AssetMember> Members();
    std::span<const Ludora::AssetMember> members() const override { return Members(); }

  protected:
    std::optional<std::span<const std::uint8_t>> embeddedBytes(std::string_view member) const override;
};

}  // namespace Vx
