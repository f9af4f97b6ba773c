// Table parts of the members of PlayerSavDataCommon, in stored order: the head runs to the
// inventory, the tail from the settings on (the current format has its two lists between them).
#pragma once

#include <array>

#include "framework/Extension/FileStorage/LuFieldCodec.h"
#include "game/Bll/Model/Player/PlayerSavDataCommon.h"

namespace Vx {

template <class R>
constexpr std::array<Ludora::Field<R>, 8> PlayerSavDataHead() {
    using C = PlayerSavDataCommon;
    using Ludora::MakeField;
    return {
        MakeField<&C::Migration_isMigratedBackup, R>("Migration_isMigratedBackup"),
        MakeField<&C::Migration_lastMigratedBackupVersion, R>("Migration_lastMigratedBackupVersion"),
        MakeField<&C::Migration_SyncServerDataIsDone, R>("Migration_SyncServerDataIsDone"),
        MakeField<&C::version, R>("version"),
        MakeField<&C::versionApp, R>("versionApp"),
        MakeField<&C::current_NbCoins, R>("current_NbCoins"),
        MakeField<&C::session, R>("session"),
        MakeField<&C::vecInventoryItemn, R>("vecInventoryItemn"),
    };
}

template <class R>
constexpr std::array<Ludora::Field<R>, 7> PlayerSavDataTail() {
    using C = PlayerSavDataCommon;
    using Ludora::MakeField;
    return {
        MakeField<&C::gameSettings, R>("gameSettings"),
        MakeField<&C::langage, R>("langage"),
        MakeField<&C::level, R>("level"),
        MakeField<&C::nbMissilesObtainToLevelUp, R>("nbMissilesObtainToLevelUp"),
        MakeField<&C::lastPlayedFullNameLevel, R>("lastPlayedFullNameLevel"),
        MakeField<&C::fbUser, R>("fbUser"),
        MakeField<&C::dicLevelData, R>("dicLevelData"),
    };
}

}  // namespace Vx
