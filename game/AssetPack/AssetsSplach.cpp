/*
 * Declares the splash pack, one atlas and one sound, in a list built at the first call and kept
 * for the run, and finds embedded bytes by full member name.
 */
#include "game/AssetPack/AssetsSplach.h"

#include "game/AssetPack/PackMembers.h"

namespace Vx {

using Ludora::AssetKind;

AssetsSplach::AssetsSplach(int scaleFactorTexture) : AbstractAssetEmb(this, scaleFactorTexture) {}

std::span<const Ludora::AssetMember> AssetsSplach::Members() {
    static const PackMembers members(
        [](PackMembers& m) { m.atlases({"Splach"}).add(AssetKind::EffectSound, {"ZrLogoSound_Mp3_Sfx"}); });
    return members.list();
}

std::optional<std::span<const std::uint8_t>> AssetsSplach::embeddedBytes(std::string_view member) const {
    return embeddedMember(member);
}

}  // namespace Vx
