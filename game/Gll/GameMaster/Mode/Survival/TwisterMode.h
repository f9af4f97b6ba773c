#pragma once
// The waves of the level "Twister": seven wave levels of red and black missiles, mines and, in
// wave level 2, bursts of chain missiles one second apart; the only level whose waves change the
// world force (wind).
#include "game/Gll/GameMaster/Mode/Survival/SurvivalMode.h"

namespace Vx {

class TwisterMode : public SurvivalMode {
  public:
    // The scene is not owned (see SurvivalMode).
    explicit TwisterMode(BaseGameSc* baseGameSc);

  protected:
    void CreateWaveLevels() override;
    void PlaceBonus() override;

  private:
    void Level0();
    void Level1();
    void Level2();
    void Level2Burst(int i);
    void Level2Reds(int i);
    void Level3();
    void Level4();
    void Level5();
    void Level6();

    // A wind of a random direction; velocity 0 calms the world.
    void Wind(double velocityLo, double velocityHi);
    void PlaceMines(int count);
    void PlaceFromEverySide(std::string_view missileType, int count);
};

}  // namespace Vx
