/*
 * Turns the index of a wave within its wave level into missiles, big asteroids, laser guns and
 * triple coins. The base's wave call runs CreateWaveLevels, then PlaceBonus, and then waits for
 * the seconds that the rule has left in _delayNextWave. The enemy counts are members, so a wave
 * often grows what an earlier one left; in Levels 1, 3 and 4 index 0 sets the starting values.
 */
#include "game/Gll/GameMaster/Mode/Survival/SpaceMode.h"

#include <algorithm>

#include "framework/LuTools/LuMath.h"
#include "game/Gll/Entity/EntityType.h"
#include "game/Gll/GameMaster/Placer/PlacementType.h"
#include "game/Scene/Game/Survival/SurvivalSc.h"

namespace Vx {
namespace {
using ET = EntityType;
using PT = PlacementType;
constexpr int kMaxBonus = 5;
}  // namespace

// A time value of 51 scores ceil(51 × 7 / 5) = 72; an avoided missile gives 3 points and a killed
// one 4.
SpaceMode::SpaceMode(BaseGameSc* baseGameSc) : SurvivalMode(baseGameSc, ScoreRule{7, 5, 3, 4}) {}

// Start calls this for each new game. Without it, a game that ended with attack due would make the
// next one open with attack instead of defence.
void SpaceMode::ResetLevelState() {
    _nbLaserGun = _nbAsteroidBig = 0;
    switchItemAttack = false;
}

void SpaceMode::CreateWaveLevels() {
    RunWaveLevels<SpaceMode>(*this, {&SpaceMode::Level0, &SpaceMode::Level1, &SpaceMode::Level2,
                                     &SpaceMode::Level3, &SpaceMode::Level4});
}

void SpaceMode::PlaceAsteroids(int count, int placementType) {
    PlaceEnemies(_baseGameSc->_poolAsteroidBig, ET::AsteroidBig, count, placementType);
}

void SpaceMode::PlaceLaserGuns(int count, int placementType) {
    PlaceEnemies(_baseGameSc->_poolLaserGun, ET::LaserGun, count, placementType);
}

void SpaceMode::PlaceMissiles(std::string_view missileType, int count, int placementType) {
    PlaceEnemies(_baseGameSc->_poolMissile, missileType, count, placementType);
}

void SpaceMode::PlaceFewCoins(int min) {
    _baseGameSurvivalSc->placeCoin3x(Ludora::LuMath::RandomRangeInt(min, 3));
}

// The index is raised before the rules run, so a game opens at index 1 and this level has the
// waves 1 to 3, with as many black missiles. Index 4 only adds a coin and hands the call to
// Level1, which then runs at index 0.
void SpaceMode::Level0() {
    const int i = _nbWaveCurrentLevel;
    _baseGameSurvivalSc->placeCoin3x(1);
    // The leaving call sets the delay of the next level's first wave too.
    _delayNextWave = i == 3 ? 2 : 5;
    if (i > 3) return LeaveLevel();
    _placementTypeSc = DrawSide(PT::OutScreen_Left, PT::OutScreen_Right);
    _nbMissileBlack01 = i;
    if (i == 1) {
        _nbAsteroidBig = 1;
        PlaceAsteroids(_nbAsteroidBig, PT::OutScreen_Top);
        PlaceMissiles(ET::MissileBlack01, _nbMissileBlack01, PT::OutScreen_Right);
    } else {
        PlaceMissiles(ET::MissileBlack01, _nbMissileBlack01, _placementTypeSc);
    }
}

// Even indexes raise one red type from 0 (1, 2, 3, 4 missiles at 0, 2, 4, 6), odd ones the other
// from 1 (2, 3, 4 at 1, 3, 5). Index 0 sets no delay and so keeps the 5 s of Level0's leaving
// call; indexes 2 and 4 keep the 4 s of the odd wave before them.
void SpaceMode::Level1() {
    const int i = _nbWaveCurrentLevel;
    _placementTypeSc = DrawSide(PT::OutScreen_LeftOrTop, PT::OutScreen_RightOrBottom);
    _baseGameSurvivalSc->placeCoin3x(1);
    if (i > 6) return LeaveLevel();
    if (i == 0) {
        _nbMissileRed02 = 0;
        _nbMissileRed01 = 1;
    }
    if (i % 3 == 0) PlaceAsteroids(1, PT::OutScreen_AllSideRdm);
    if (i % 2 == 0) {
        ++_nbMissileRed02;
        PlaceMissiles(ET::MissileRed02, _nbMissileRed02, _placementTypeSc);
    } else {
        ++_nbMissileRed01;
        PlaceMissiles(ET::MissileRed01, _nbMissileRed01, _placementTypeSc);
        _delayNextWave = 4;
    }
    if (i == 4) PlaceAsteroids(1, PT::OutScreen_Top);
    if (i == 6) _delayNextWave = 1;
}

void SpaceMode::Level2() {
    const int i = _nbWaveCurrentLevel;
    // Levels 3 and 4 draw no side of their own: the last value drawn here serves all their black
    // missiles.
    _placementTypeSc = DrawSide(PT::OutScreen_LeftOrTop, PT::OutScreen_RightOrBottom);
    if (i % 2 == 0) PlaceFewCoins(1);
    if (i > 3) return LeaveLevel();
    _nbLaserGun = 1;
    _nbMissileRed01 = 5;
    switch (i) {
        case 0:
            // This wave has coins but no enemies, a rest of 5 s before the guns.
            _delayNextWave = 5;
            break;
        case 1:
            PlaceLaserGuns(_nbLaserGun, PT::OutScreen_Bottom);
            _nbMissileBlack01 = 1;
            PlaceMissiles(ET::MissileBlack01, _nbMissileBlack01, _placementTypeSc);
            _delayNextWave = 3;
            break;
        case 2:
            PlaceMissiles(ET::MissileRed01, _nbMissileRed01, PT::OutScreen_AllSideRdm);
            _delayNextWave = 4;
            break;
        default:
            PlaceLaserGuns(_nbLaserGun, PT::OutScreen_Top);
            PlaceMissiles(ET::MissileRed01, _nbMissileRed01, PT::OutScreen_AllSideRdm);
            _delayNextWave = 4;
            break;
    }
}

void SpaceMode::Level3() {
    const int i = _nbWaveCurrentLevel;
    if (i > 16) return LeaveLevel();
    if (i == 0) {
        _nbMissileBlack01 = 2;
        _nbMissileRed01 = 4;
        _nbLaserGun = _nbAsteroidBig = 0;
    }
    // Multiples of 3 are tested first, so index 6 brings guns and asteroids, not black missiles.
    // The guns go from 1 to 2 and stay there, while the asteroids grow from 1 at index 0 to 6 at
    // index 15.
    if (i % 3 == 0) {
        _nbLaserGun = std::min(_nbLaserGun + 1, 2);
        ++_nbAsteroidBig;
        PlaceLaserGuns(_nbLaserGun, PT::OutScreen_AllSideRdm);
        PlaceAsteroids(_nbAsteroidBig, PT::OutScreen_AllSideRdm);
    } else if (i % 2 == 0) {
        ++_nbMissileBlack01;
        PlaceMissiles(ET::MissileBlack01, _nbMissileBlack01, _placementTypeSc);
    } else {
        ++_nbMissileRed01;
        PlaceMissiles(ET::MissileRed01, _nbMissileRed01, PT::OutScreen_AllSideRdm);
    }
    _delayNextWave = 3;
    PlaceFewCoins(1);
}

// The last wave level has no leaving call, so its missile, asteroid and gun counts grow without a
// cap until the game ends.
void SpaceMode::Level4() {
    const int i = _nbWaveCurrentLevel;
    if (i == 0) {
        _nbMissileBlack02 = 2;
        _nbAsteroidBig = 0;
        _nbLaserGun = 1;
    }
    if (i % 5 == 0) {
        PlaceLaserGuns(_nbLaserGun, PT::OutScreen_AllSideRdm);
        _delayNextWave = 4;
    } else {
        ++_nbMissileBlack02;
        PlaceMissiles(ET::MissileBlack02, _nbMissileBlack02, _placementTypeSc);
        _delayNextWave = 3;
    }
    if (i % 4 == 0) PlaceAsteroids(++_nbAsteroidBig, PT::OutScreen_AllSideRdm);
    // Raised after the guns are placed, so the change shows five waves later: 1 gun at index 0, 2
    // at 5 and 10, 3 at 15 and 20.
    if (i % 10 == 0) ++_nbLaserGun;
    PlaceFewCoins(2);
}

void SpaceMode::PlaceBonus() {
    if (!IsEvenWave()) return;
    if (switchItemAttack) {
        // Half of the items owned, counted up to 5 and rounded up: 1 or 2 give 1, 3 or 4 give 2, 5
        // or more give 3.
        _nbBonusAttackToPlace = (std::min(_nbBonusAttackBuyed, kMaxBonus) + 1) / 2;
        _entityTypeBonusAttackToPlace = PlaceBonusOf(_bonusAttackTypeEquipedList, _nbBonusAttackToPlace);
    } else {
        _nbBonusDefenseToPlace = (std::min(_nbBonusDefenseBuyed, kMaxBonus) + 1) / 2;
        _entityTypeBonusDefenseToPlace = PlaceBonusOf(_bonusDefenseTypeEquipedList, _nbBonusDefenseToPlace);
    }
    // The turn passes even when the equipped list was empty and nothing was placed.
    switchItemAttack = !switchItemAttack;
}

}  // namespace Vx
