/*
 * Ties the members of the old profile record to the names they are stored under, and searches its
 * list of action markers. The table from Fields() describes the record to the field codec; the
 * profile loader then migrates the filled record into the current format.
 */
#include "game/Bll/Model/Player/PlayerSavData.h"

#include <algorithm>

#include "framework/Extension/FileStorage/LuFieldCodec.h"

namespace Vx {

// An absent list gives false, as an empty one does; the optional is tested first because
// dereferencing it empty is undefined.
bool PlayerSavData::ActionIsRealised(std::string_view marker) const {
    return vecActionRealised && std::find(vecActionRealised->begin(), vecActionRealised->end(), marker) !=
                                    vecActionRealised->end();
}

std::span<const Ludora::Field<PlayerSavData>> PlayerSavData::Fields() {
    using Ludora::MakeField;
    // The strings are the names used in files already on players' devices: a C++ member may be
    // renamed, but changing its string would lose the link to the stored value. Static storage
    // keeps the returned span valid after the call.
    static constexpr Ludora::Field<PlayerSavData> kFields[] = {
        MakeField<&PlayerSavData::version>("version"),
        MakeField<&PlayerSavData::nbPartyPlayed>("nbPartyPlayed"),
        MakeField<&PlayerSavData::coins>("coins"),
        MakeField<&PlayerSavData::level>("level"),
        MakeField<&PlayerSavData::session>("session"),
        MakeField<&PlayerSavData::vecInventoryItemn>("vecInventoryItemn"),
        MakeField<&PlayerSavData::hasAlreadyTakenAttackWeapon>("hasAlreadyTakenAttackWeapon"),
        MakeField<&PlayerSavData::vecActionRealised>("vecActionRealised"),
        MakeField<&PlayerSavData::gameSettings>("gameSettings"),
        MakeField<&PlayerSavData::Missile_CurrentLevel_Count>("Missile_CurrentLevel_Count"),
        MakeField<&PlayerSavData::Missile_TotalCount>("Missile_TotalCount"),
        MakeField<&PlayerSavData::Fulmix_bestScore>("Fulmix_bestScore"),
        MakeField<&PlayerSavData::Fulmix_bestScoreTime>("Fulmix_bestScoreTime"),
        MakeField<&PlayerSavData::Fulmix_bestScore_IsSynchroFbSrv>("Fulmix_bestScore_IsSynchroFbSrv"),
        MakeField<&PlayerSavData::Snake_bestScore>("Snake_bestScore"),
        MakeField<&PlayerSavData::Snake_bestScoreTime>("Snake_bestScoreTime"),
        MakeField<&PlayerSavData::Snake_bestScore_IsSynchroFbSrv>("Snake_bestScore_IsSynchroFbSrv"),
        MakeField<&PlayerSavData::Death_bestScore>("Death_bestScore"),
        MakeField<&PlayerSavData::Death_bestScoreTime>("Death_bestScoreTime"),
        MakeField<&PlayerSavData::Death_bestScore_IsSynchroFbSrv>("Death_bestScore_IsSynchroFbSrv"),
        MakeField<&PlayerSavData::fbUser>("fbUser"),
    };
    return kFields;
}

}  // namespace Vx
