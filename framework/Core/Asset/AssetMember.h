#pragma once
// A member of an asset pack: one embedded file under its name, with the kind of resource it holds.
// The kind is declared, not guessed from the name, so that a name off the suffix convention (the
// launch sounds "MissileLauncher04_Mp3_01_Sfx" …) still reaches the right lookup.
#include <cstdint>
#include <string_view>

namespace Ludora {

enum class AssetKind : std::uint8_t {
    Bitmap,         // a single picture (GetTexture)
    SpritesSheet,   // the picture of an atlas or a bitmap font (name + "_SpritesSheet")
    AtlasXml,       // sub-texture names and rectangles (name + "_AtlasXml")
    FntXml,         // bitmap-font description (name + "_FntXml")
    SkeletonXml,    // skeletal animation ("_skeletonXml")
    DataSetXml,     // data set ("_Xml")
    ParticleXml,    // particle-system settings ("_Pex")
    EffectSound,    // sound effect, volume class "Sfx"
    AmbienceSound,  // ambience, volume class "Amb"
    OutlineFont,    // TrueType font, known to the text renderer by the member name
};

struct AssetMember {
    std::string_view name;
    AssetKind kind;
};

}  // namespace Ludora
