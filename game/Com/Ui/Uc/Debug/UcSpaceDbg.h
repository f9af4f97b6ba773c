#pragma once
// Debug tab "Space": five world-force presets (each a 1 s change on the enemies' clock) and three
// time scales for enemies and plane alike.
#include "game/Com/Ui/Uc/Debug/UcDbgTab.h"

namespace Vx {

class BaseGameSc;

class UcSpaceDbg : public UcDbgTab {
  public:
    // The game-world scene; not owned.
    explicit UcSpaceDbg(BaseGameSc* scene);

  private:
    BaseGameSc* _scene;
};

}  // namespace Vx
