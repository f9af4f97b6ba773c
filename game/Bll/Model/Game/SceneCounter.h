// The running counters of one game; every field starts at 0.
#pragma once

#include <cstdint>

namespace Vx {

struct SceneCounter {
    std::int32_t NbMissileAvoided = 0;
    std::int32_t NbMissileKilled = 0;
    std::int32_t NbMineKilled = 0;
    std::int32_t NbAsteroidKilled = 0;
    std::int32_t NbPlaneCrashed = 0;
    std::int32_t TimePlayed = 0;  // ms
    std::int32_t Score_TimePlayed = 0;
    std::int32_t Score_NbMissileAvoided = 0;
    std::int32_t Score_NbMissileKilled = 0;
    std::int32_t Score_CurrentSceneScore = 0;
    std::int32_t NbWave = 0;
    std::int32_t LevelWaveMax = 0;
    std::int32_t NbCoins = 0;
};

}  // namespace Vx
