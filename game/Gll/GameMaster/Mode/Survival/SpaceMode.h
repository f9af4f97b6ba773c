#pragma once
// The waves of the level "Space": five wave levels of missiles, big asteroids and laser guns in a
// calm world; every coin is a triple coin, and the bonus items come at every second wave, defence
// and attack by turns.
#include "game/Gll/GameMaster/Mode/Survival/SurvivalMode.h"

namespace Vx {

class SpaceMode : public SurvivalMode {
  public:
    // The scene is not owned (see SurvivalMode).
    explicit SpaceMode(BaseGameSc* baseGameSc);

  protected:
    void CreateWaveLevels() override;
    void PlaceBonus() override;
    void ResetLevelState() override;

  private:
    void Level0();
    void Level1();
    void Level2();
    void Level3();
    void Level4();

    void PlaceAsteroids(int count, int placementType);
    void PlaceLaserGuns(int count, int placementType);
    void PlaceMissiles(std::string_view missileType, int count, int placementType);
    // From `min` to 3 triple coins.
    void PlaceFewCoins(int min);

    int _nbLaserGun = 0;
    int _nbAsteroidBig = 0;
    // The kind of the next bonus: false defence, true attack.
    bool switchItemAttack = false;
};

}  // namespace Vx
