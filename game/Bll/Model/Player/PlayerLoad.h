// How the profile loader judges a stored file: taken when it gives a profile of a known format,
// a newer release's, or damaged. The storage asks the same before a file may become the backup.
#pragma once

#include "framework/Extension/FileStorage/LuStoredObject.h"
#include "game/Bll/Model/Player/PlayerSavData_1_3_0_0.h"

namespace Vx {

// `taken`, when given, receives the profile the file gives (completed, migrated).
Ludora::LuVerdict JudgeStoredProfile(const Ludora::LuStoredObject& stored, PlayerSavData_1_3_0_0* taken = nullptr);

}  // namespace Vx
