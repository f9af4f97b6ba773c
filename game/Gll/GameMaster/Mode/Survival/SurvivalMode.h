#pragma once
// What the three wave generators of the survival levels share: a wave timer on the enemies' clock
// whose every completion creates one wave, the wave count kept in the scene's counters, the bonus
// items from the equipped list of a kind, the death watch (score at the first frame of the plane's
// death, the game-over screen at the 60th) and the continue. Each level gives its wave levels, its
// bonus rule and its score factors.
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/Core/ISceneManagable.h"
#include "framework/Extension/Optimization/PoolObject/Pool.h"
#include "game/Gll/Interface/IContinuable.h"
#include "platform/display/Tween.h"

namespace Vx {

class BaseGameSc;
class SurvivalSc;

class SurvivalMode : public Ludora::ISceneManagable, public IContinuable {
  public:
    static constexpr int kFramesToGameOver = 60;
    // T(x) = ceil(x × timeNumerator / timeDenominator), worked out in whole numbers so that the result
    // is exact for any factor: the three levels' factors happen to round well in doubles, but one
    // such as 1.1 does not (50 × 1.1 lies just above 55 and would round up to 56).
    struct ScoreRule {
        int timeNumerator, timeDenominator;
        int perMissileAvoided, perMissileKilled;
    };

    // The scene is not owned and outlives the generator; it must be a SurvivalSc. Only the timers
    // are made here: the world may not exist yet.
    SurvivalMode(BaseGameSc* baseGameSc, ScoreRule scoreRule);
    // The timers may stay on the scene's clock: the scene advances it no more once it is going.
    SurvivalMode(const SurvivalMode&) = delete;
    SurvivalMode& operator=(const SurvivalMode&) = delete;

    void Draw() override {}
    // A new game: inventory counted, counts at 0, wave level 0, calm world, the first wave in 1 s.
    void Start() override;
    void Update() override;
    void AfterUpdate() override {}
    void Pause() override {}
    void Resume() override {}
    void End() override {}
    // The timers run on for the time they had left; everything else carries on.
    void Continu() override;
    // The score parts, TimePlayed and LevelWaveMax of the scene's counter, handed to the profile.
    void ComputeScore(BaseGameSc& baseGameSc);

    int nbWaveTot() const { return _nbWaveTot; }
    int level() const { return _level; }
    int frameWaitGameOver() const { return _frameWaitGameOver; }

  protected:
    // The rules of the wave levels for the wave index as it stands; a rule whose level is over
    // calls LeaveLevel, and the next level's rule creates its first wave in the same call.
    virtual void CreateWaveLevels() = 0;
    // Places this level's bonus items, if any are due for this wave.
    virtual void PlaceBonus() = 0;
    // Level-specific timers, started, stopped at a death and resumed by a continue.
    virtual void StartExtraTimers() {}
    virtual void PauseExtraTimers() {}
    virtual void ResumeExtraTimers() {}
    virtual void ResetLevelState() {}

    // Runs, in order, the rules of the wave levels whose number is the current level: a rule that
    // leaves its level hands the same call to the next one.
    template <class Mode>
    void RunWaveLevels(Mode& mode, std::initializer_list<void (Mode::*)()> levels) {
        int level = 0;
        for (void (Mode::*rule)() : levels)
            if (_level == level++) (mode.*rule)();
    }
    // Enemies come waiting to appear (state 7).
    void PlaceEnemies(const std::shared_ptr<Ludora::Pool>& pool, std::string_view entityType, int count,
                      int placementType) const;
    // `first` or `second`, 1/2 each.
    static int DrawSide(int first, int second);
    // The trace of the level left, the next level, index 0.
    void LeaveLevel();
    // One type drawn from the equipped list, `size` items of it placed inside the screen. An empty
    // list places nothing. Returns the type drawn ("" for none).
    std::string PlaceBonusOf(const std::vector<std::string>& equiped, int size) const;
    bool IsEvenWave() const { return _nbWaveTot % 2 == 0; }
    // Re-arms a timer made once and puts it on the enemies' clock. A handler that captures only
    // `this` is stored without allocating.
    void ArmTimer(const std::shared_ptr<display::Tween>& timer, double seconds,
                  std::function<void()> onEnd) const;
    // Off the clock keeping the time it has run, and back on for the time left.
    void StopTimer(const std::shared_ptr<display::Tween>& timer) const;
    void ResumeTimer(const std::shared_ptr<display::Tween>& timer) const;
    // A timer of 1 s, not on any clock.
    static std::shared_ptr<display::Tween> MakeTimer();

    BaseGameSc* _baseGameSc;
    SurvivalSc* _baseGameSurvivalSc;

    int _nbBonusAttackBuyed = 0, _nbBonusDefenseBuyed = 0;
    std::vector<std::string> _bonusAttackTypeEquipedList, _bonusDefenseTypeEquipedList;
    int _nbBonusAttackToPlace = 0, _nbBonusDefenseToPlace = 0;
    std::string _entityTypeBonusAttackToPlace, _entityTypeBonusDefenseToPlace;

    int _nbWaveTot = 0;
    int _nbWaveCurrentLevel = 0;
    int _level = 0;
    // Seconds; every delay of the three tables is whole.
    double _delayNextWave = 1;

    int _nbMissileRed01 = 0, _nbMissileRed02 = 0, _nbMissileYellow01 = 0, _nbMissileYellow02 = 0,
        _nbMissileBlack01 = 0, _nbMissileBlack02 = 0, _nbMine = 0, _nbMissileChain = 0;
    int _placementTypeSc = 0;
    bool _rafaleStep = false;

  private:
    void CreateNewWave();
    void OnPlaneDeadFrame();

    ScoreRule _scoreRule;
    std::shared_ptr<display::Tween> _tweenNextWaveSc;
    int _frameWaitGameOver = 0;
};

}  // namespace Vx
