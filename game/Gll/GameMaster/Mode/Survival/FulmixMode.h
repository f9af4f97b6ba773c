#pragma once
// The waves of the level "Fulmix": seven wave levels of red, yellow and black missiles and mines,
// no wind, and a coin timer of its own that drops a coin every 3 s in the first two wave levels.
#include "game/Gll/GameMaster/Mode/Survival/SurvivalMode.h"

namespace Vx {

class FulmixMode : public SurvivalMode {
  public:
    static constexpr double kCoinPeriod = 3;

    // The scene is not owned (see SurvivalMode).
    explicit FulmixMode(BaseGameSc* baseGameSc);

  protected:
    void CreateWaveLevels() override;
    void PlaceBonus() override;
    void StartExtraTimers() override;
    void PauseExtraTimers() override;
    void ResumeExtraTimers() override;

  private:
    void CreateCoinsWave();
    void Level0();
    void Level1();
    void Level2();
    void Level3();
    void Level4();
    void Level5();
    void Level6();

    std::shared_ptr<display::Tween> _tweenWaveCoins;
};

}  // namespace Vx
