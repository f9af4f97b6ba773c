#pragma once
// Debug tab "Ui": opens the running game scene's panels the way the game does, and acts on the
// profile, the save file and the social-network and rating services.
#include "game/Com/Ui/Uc/Debug/UcDbgTab.h"

namespace Vx {

class BaseGameSc;

class UcUiDbg : public UcDbgTab {
  public:
    static constexpr int kGiftCoins = 488;
    static constexpr int kAddedCoins = 500;

    // Built by a game scene, but every action goes to the running game scene
    // (GlobalProperties::currentBaseGameSc), which is normally the same one.
    explicit UcUiDbg(BaseGameSc* scene);

  private:
    static void OpenGameOver(BaseGameSc& scene);
    static void EmptySavdata();
    static void DeleteSavdata();
    static void TracRetentionDay();
};

}  // namespace Vx
