#include "game/Bll/Model/Player/PlayerSavData_1_2_0_0.h"

#include "game/Bll/Model/Player/PlayerSavDataCommonFields.h"

namespace Vx {

std::span<const Ludora::Field<PlayerSavData_1_2_0_0>> PlayerSavData_1_2_0_0::Fields() {
    using R = PlayerSavData_1_2_0_0;
    static constexpr auto kFields = Ludora::JoinFields(PlayerSavDataHead<R>(), PlayerSavDataTail<R>());
    return kFields;
}

}  // namespace Vx
