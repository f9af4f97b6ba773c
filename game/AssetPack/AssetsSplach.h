#pragma once
// The splash scene's pack: the "Splach" atlas (the brand logo "LogoZr") and the logo jingle.
#include "framework/Core/Asset/AbstractAssetEmb.h"

namespace Vx {

class AssetsSplach : public Ludora::AbstractAssetEmb {
  public:
    explicit AssetsSplach(int scaleFactorTexture);
    // The members it declares; also without an instance.
    static std::span<const Ludora::AssetMember> Members();
    std::span<const Ludora::AssetMember> members() const override { return Members(); }

  protected:
    std::optional<std::span<const std::uint8_t>> embeddedBytes(std::string_view member) const override;
};

}  // namespace Vx
