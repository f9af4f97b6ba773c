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

    // The scene that built the panel; the panel actions go to the running game scene
    // (GlobalProperties::currentBaseGameSc), which is normally the same one.
    explicit UcUiDbg(BaseGameSc* scene);

  private:
    void OpenGameOver(BaseGameSc& scene);
    static void EmptySavdata();
    static void DeleteSavdata();
    static void TracRetentionDay();

    BaseGameSc* _scene;
};

}  // namespace Vx
