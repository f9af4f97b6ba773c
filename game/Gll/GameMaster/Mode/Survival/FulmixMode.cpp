/*
 * Runs survival play as seven levels of scripted waves beside a separate coin timer. Each level
 * method reads the wave number within its level, places enemies and sets the delay to the next
 * wave; the first six call LeaveLevel once their waves are used up. Missile counts live in members
 * so that they can grow from wave to wave, and a level that adds to a count first sets it at its
 * wave 0. PlaceBonus alternates attack and defense pickups.
 */
#include "game/Gll/GameMaster/Mode/Survival/FulmixMode.h"

#include <algorithm>

#include "game/Gll/Entity/EntityType.h"
#include "game/Gll/GameMaster/Placer/PlacementType.h"
#include "game/Scene/Game/Survival/SurvivalSc.h"

namespace Vx {
namespace {
using ET = EntityType;
using PT = PlacementType;
constexpr int kMaxBonus = 5;

// ceil(owned × 0.6), in whole numbers.
int BonusSize(int owned) {
    // Adding 4 before the division by 5 rounds up: 3 owned gives 13 / 5 = 2, and none gives 0. The
    // cap cuts in at 9 owned, where 31 / 5 = 6 becomes 5.
    return std::min((owned * 3 + 4) / 5, kMaxBonus);
}
}  // namespace

FulmixMode::FulmixMode(BaseGameSc* baseGameSc)
    : SurvivalMode(baseGameSc, ScoreRule{4, 5, 1, 2}), _tweenWaveCoins(MakeTimer()) {}

void FulmixMode::StartExtraTimers() {
    ArmTimer(_tweenWaveCoins, kCoinPeriod, [this] { CreateCoinsWave(); });
}

void FulmixMode::PauseExtraTimers() {
    StopTimer(_tweenWaveCoins);
}

void FulmixMode::ResumeExtraTimers() {
    ResumeTimer(_tweenWaveCoins);
}

void FulmixMode::CreateCoinsWave() {
    if (_level <= 1) _baseGameSurvivalSc->placeCoin(1, 1);
    // Armed again even when no coin was placed, so the timer keeps running after level 1.
    ArmTimer(_tweenWaveCoins, kCoinPeriod, [this] { CreateCoinsWave(); });
}

void FulmixMode::CreateWaveLevels() {
    RunWaveLevels<FulmixMode>(
        *this, {&FulmixMode::Level0, &FulmixMode::Level1, &FulmixMode::Level2, &FulmixMode::Level3,
                &FulmixMode::Level4, &FulmixMode::Level5, &FulmixMode::Level6});
}

void FulmixMode::Level0() {
    const int i = _nbWaveCurrentLevel;
    // Waves 0 to 3 play; the call after them still places a coin before leaving.
    if (i > 3) {
        _baseGameSurvivalSc->placeCoin(1, 1);
        LeaveLevel();
        return;
    }
    _placementTypeSc = DrawSide(PT::OutScreen_Left, PT::OutScreen_Right);
    // The wave number is the missile count: 0, 1, 2, then 3 together with a mine.
    _nbMissileRed01 = i;
    PlaceEnemies(_baseGameSc->_poolMissile, ET::MissileRed01, _nbMissileRed01, _placementTypeSc);
    if (i == 3) PlaceEnemies(_baseGameSc->_poolMine, ET::Mine, 1, PT::OutScreen_Bottom_Mui2);
    _delayNextWave = 8;
    _baseGameSurvivalSc->placeCoin(1, 1);
}

void FulmixMode::Level1() {
    const int i = _nbWaveCurrentLevel;
    if (i > 5) return LeaveLevel();
    _placementTypeSc = DrawSide(PT::OutScreen_LeftOrTop, PT::OutScreen_RightOrBottom);
    // Starts at 1 because the even branch adds one before placing: waves 0, 2 and 4 bring 2, 3 and
    // 4 missiles.
    if (i == 0) _nbMissileRed01 = 1;
    if (i % 2 == 0) {
        _nbMissileRed01 = std::min(_nbMissileRed01 + 1, 4);
        PlaceEnemies(_baseGameSc->_poolMissile, ET::MissileRed01, _nbMissileRed01, _placementTypeSc);
    } else if (i != 5) {
        // Waves 1 and 3 bring a mine; wave 5 passes both branches and brings only coins.
        _nbMine = 1;
        PlaceEnemies(_baseGameSc->_poolMine, ET::Mine, _nbMine, PT::OutScreen_Bottom_Mui2);
    }
    _delayNextWave = 4;
    _baseGameSurvivalSc->placeCoin(1, 2);
}

void FulmixMode::Level2() {
    const int i = _nbWaveCurrentLevel;
    if (i > 6) return LeaveLevel();
    if (i == 0) {
        // The first even wave raises 2 to the cap of 3, so each yellow wave has 3 missiles. Red
        // starts at 0 and gives 1, 2 and 3 on waves 1, 3 and 5.
        _nbMissileYellow01 = 2;
        _nbMissileRed01 = 0;
    }
    if (i % 2 == 0) {
        _nbMissileYellow01 = std::min(_nbMissileYellow01 + 1, 3);
        PlaceEnemies(_baseGameSc->_poolMissile, ET::MissileYellow01, _nbMissileYellow01,
                     PT::OutScreen_AllSideRdm);
        _delayNextWave = 3;
        // Even waves end here, without coins and with the shorter delay.
        return;
    }
    _placementTypeSc = DrawSide(PT::OutScreen_LeftOrTop, PT::OutScreen_RightOrBottom);
    _nbMissileRed01 = std::min(_nbMissileRed01 + 1, 3);
    PlaceEnemies(_baseGameSc->_poolMissile, ET::MissileRed01, _nbMissileRed01, _placementTypeSc);
    _delayNextWave = 7;
    _baseGameSurvivalSc->placeCoin(2, 6);
}

void FulmixMode::Level3() {
    const int i = _nbWaveCurrentLevel;
    if (i > 5) return LeaveLevel();
    if (i == 0) _nbMissileRed02 = 0;
    if (i % 2 == 0) {
        _nbMine = 1;
        PlaceEnemies(_baseGameSc->_poolMine, ET::Mine, _nbMine, PT::OutScreen_Bottom_Mui2);
        _delayNextWave = 4;
        _baseGameSurvivalSc->placeCoin(2, 5);
        return;
    }
    _placementTypeSc = DrawSide(PT::OutScreen_LeftOrTop, PT::OutScreen_RightOrBottom);
    _nbMissileRed02 = std::min(_nbMissileRed02 + 1, 4);
    PlaceEnemies(_baseGameSc->_poolMissile, ET::MissileRed02, _nbMissileRed02, _placementTypeSc);
    // Wave 5 is the last of the level and leaves a longer gap before what follows.
    _delayNextWave = i == 5 ? 6 : 3;
}

void FulmixMode::Level4() {
    const int i = _nbWaveCurrentLevel;
    if (i > 6) return LeaveLevel();
    _placementTypeSc = DrawSide(PT::OutScreen_LeftOrTop, PT::OutScreen_RightOrBottom);
    if (i == 0) {
        _nbMissileYellow02 = 2;
        _nbMissileRed02 = 0;
    }
    if (i % 2 == 0) {
        // Waves 0, 2, 4 and 6 bring 3, 4, 4 and 4 yellow missiles; the odd waves between them
        // bring 1, 2 and 3 red ones.
        _nbMissileYellow02 = std::min(_nbMissileYellow02 + 1, 4);
        PlaceEnemies(_baseGameSc->_poolMissile, ET::MissileYellow02, _nbMissileYellow02, _placementTypeSc);
        _delayNextWave = i == 6 ? 7 : 3;
        _baseGameSurvivalSc->placeCoin(2, 5);
        return;
    }
    _nbMissileRed02 = std::min(_nbMissileRed02 + 1, 3);
    PlaceEnemies(_baseGameSc->_poolMissile, ET::MissileRed02, _nbMissileRed02, _placementTypeSc);
    _delayNextWave = 6;
    _baseGameSurvivalSc->placeCoin(3, 6);
}

void FulmixMode::Level5() {
    const int i = _nbWaveCurrentLevel;
    if (i > 15) return LeaveLevel();
    if (i == 0) {
        _nbMissileBlack01 = 0;
        _nbMissileYellow02 = 2;
    }
    _delayNextWave = 3;
    if (i % 2 == 0) {
        // Black missiles grow on every second even wave: 1, 1, 2, 2, 3, 3, 4, 4 over waves 0 to
        // 14.
        if (i % 4 == 0) ++_nbMissileBlack01;
        PlaceEnemies(_baseGameSc->_poolMissile, ET::MissileBlack01, _nbMissileBlack01,
                     PT::OutScreen_AllSideRdm);
    } else if (i % 3 == 0) {
        // Reached on waves 3, 9 and 15 with 3, 4 and 5 missiles; the other odd waves bring a mine.
        ++_nbMissileYellow02;
        PlaceEnemies(_baseGameSc->_poolMissile, ET::MissileYellow02, _nbMissileYellow02,
                     PT::OutScreen_AllSideRdm);
        _delayNextWave = 5;
    } else {
        _nbMine = 1;
        PlaceEnemies(_baseGameSc->_poolMine, ET::Mine, _nbMine, PT::OutScreen_Bottom_Mui2);
    }
    _baseGameSurvivalSc->placeCoin(4, 8);
}

void FulmixMode::Level6() {
    if (_nbWaveCurrentLevel == 0) _nbMissileBlack02 = 0;
    // This level has no exit and no cap: wave n asks for n + 1 missiles.
    ++_nbMissileBlack02;
    PlaceEnemies(_baseGameSc->_poolMissile, ET::MissileBlack02, _nbMissileBlack02, PT::OutScreen_AllSideRdm);
    _delayNextWave = 4;
    _baseGameSurvivalSc->placeCoin(4, 10);
}

void FulmixMode::PlaceBonus() {
    // No bonus comes before two waves have been counted in total, nor from wave 11 of level 5 on.
    if (_nbWaveTot < 2 || (_level == 5 && _nbWaveCurrentLevel > 10)) return;
    if (IsEvenWave()) {
        _nbBonusAttackToPlace = BonusSize(_nbBonusAttackBuyed);
        _entityTypeBonusAttackToPlace = PlaceBonusOf(_bonusAttackTypeEquipedList, _nbBonusAttackToPlace);
    } else {
        _nbBonusDefenseToPlace = BonusSize(_nbBonusDefenseBuyed);
        _entityTypeBonusDefenseToPlace = PlaceBonusOf(_bonusDefenseTypeEquipedList, _nbBonusDefenseToPlace);
    }
}

}  // namespace Vx
