// The current profile record, root of every save file the game writes (format "1.3.0.0").
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/Bll/Model/Player/PlayerSavDataCommon.h"

namespace Vx {

struct PlayerSavData_1_3_0_0 : PlayerSavDataCommon {
    static constexpr std::string_view kQualifiedName = "Vx.Bll.Model.Player::PlayerSavData_1_3_0_0";
    static constexpr std::string_view kVersion = "1.3.0.0";

    PlayerSavData_1_3_0_0() {
        version = kVersion;
        versionApp = "1.7.3";
    }

    std::optional<std::vector<std::string>> vecActionRealised;  // ActionRealisedType markers
    std::optional<std::vector<std::string>> vecCheatCodesUsed;

    static std::span<const Ludora::Field<PlayerSavData_1_3_0_0>> Fields();
};

}  // namespace Vx
