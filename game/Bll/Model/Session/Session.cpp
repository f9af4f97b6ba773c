/*
 * Describes Session to the field codec as a table that pairs each member with its name as text.
 */
#include "game/Bll/Model/Session/Session.h"

#include "framework/Extension/FileStorage/LuFieldCodec.h"

namespace Vx {

std::span<const Ludora::Field<Session>> Session::Fields() {
    using Ludora::MakeField;
    // The names are separate strings, so renaming a member does not change its text name. The
    // table is static, which keeps the returned span valid after the call.
    static constexpr Ludora::Field<Session> kFields[] = {
        MakeField<&Session::nbDayPlayedGame>("nbDayPlayedGame"),
        MakeField<&Session::Total_nbCoinGifted>("Total_nbCoinGifted"),
        MakeField<&Session::Daily_nbCoinGifted>("Daily_nbCoinGifted"),
        MakeField<&Session::lastPlayedFullNameLevel>("lastPlayedFullNameLevel"),
        MakeField<&Session::lastAppLaunchedDate>("lastAppLaunchedDate"),
        MakeField<&Session::lastDailyGiftDate>("lastDailyGiftDate"),
        MakeField<&Session::lastDailyFreeGiftDate>("lastDailyFreeGiftDate"),
        MakeField<&Session::lastDailyTraceDate>("lastDailyTraceDate"),
    };
    return kFields;
}

}  // namespace Vx
