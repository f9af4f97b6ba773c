// The class aliases of the save file, registered in their fixed order before the file is read or
// written: the three profile formats, InventoryItem, Session, "String", GameSettings, FbUser,
// LevelData; and the check a profile file must pass before it becomes the backup.
#pragma once

namespace Vx {

void RegisterSaveClassAliases();

}  // namespace Vx
