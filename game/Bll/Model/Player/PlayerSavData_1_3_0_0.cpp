#include "game/Bll/Model/Player/PlayerSavData_1_3_0_0.h"

#include "game/Bll/Model/Player/PlayerSavDataCommonFields.h"

namespace Vx {

std::span<const Ludora::Field<PlayerSavData_1_3_0_0>> PlayerSavData_1_3_0_0::Fields() {
    using R = PlayerSavData_1_3_0_0;
    static constexpr std::array<Ludora::Field<R>, 2> kLists = {
        Ludora::MakeField<&R::vecActionRealised>("vecActionRealised"),
        Ludora::MakeField<&R::vecCheatCodesUsed>("vecCheatCodesUsed"),
    };
    static constexpr auto kFields =
        Ludora::JoinFields(PlayerSavDataHead<R>(), kLists, PlayerSavDataTail<R>());
    // The table is static, so the returned span stays valid after the call.
    return kFields;
}

}  // namespace Vx
