/*
 * Pairs each stored setting's name with its member in one constant table.
 */
#include "game/Gll/GameConfig/GameSettings.h"

#include "framework/Extension/FileStorage/LuFieldCodec.h"

namespace Vx {

std::span<const Ludora::Field<GameSettings>> GameSettings::Fields() {
    using Ludora::MakeField;
    // Static storage keeps the table alive after the call, which the returned span relies on.
    static constexpr Ludora::Field<GameSettings> kFields[] = {
        MakeField<&GameSettings::VolumeSfx>("VolumeSfx"),
        MakeField<&GameSettings::VolumeAmb>("VolumeAmb"),
        MakeField<&GameSettings::scaleFactorTexture>("scaleFactorTexture"),
        MakeField<&GameSettings::particule>("particule"),
    };
    return kFields;
}

}  // namespace Vx
