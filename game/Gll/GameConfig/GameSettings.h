// The settings the profile keeps.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "framework/Extension/FileStorage/LuField.h"

namespace Vx {

struct GameSettings {
    static constexpr std::string_view kQualifiedName = "Vx.Gll.GameConfig::GameSettings";

    double VolumeSfx = 1;  // 0..1
    double VolumeAmb = 1;  // 0..1
    std::int32_t scaleFactorTexture = 1;
    std::int32_t particule = 2;  // 1 and 0 cap the smoke trails, other values keep the effect's own

    static std::span<const Ludora::Field<GameSettings>> Fields();
};

}  // namespace Vx
