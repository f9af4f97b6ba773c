// The profile record of format "1.2.0.0": read from older files to be migrated, never written.
#pragma once

#include <span>
#include <string_view>

#include "game/Bll/Model/Player/PlayerSavDataCommon.h"

namespace Vx {

struct PlayerSavData_1_2_0_0 : PlayerSavDataCommon {
    static constexpr std::string_view kQualifiedName = "Vx.Bll.Model.Player::PlayerSavData_1_2_0_0";
    static constexpr std::string_view kVersion = "1.2.0.0";

    PlayerSavData_1_2_0_0() { version = kVersion; }

    static std::span<const Ludora::Field<PlayerSavData_1_2_0_0>> Fields();
};

}  // namespace Vx
