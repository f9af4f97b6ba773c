// How the profile loader judges a stored file: taken when it gives a profile of a known format,
// a newer release's, or damaged. The storage asks the same before a file may become the backup.
#pragma once

#include "framework/Extension/FileStorage/LuStoredObject.h"

namespace Vx {

Ludora::LuVerdict JudgeStoredProfile(const Ludora::LuStoredObject& stored);

}  // namespace Vx
