/*
 * Turns the index of a wave within its wave level into missiles, mines, coins and changes of wind.
 * The base calls CreateWaveLevels, then PlaceBonus, and then waits for _delayNextWave seconds.
 * Missile counts live in members and often build on the wave before, and a wind stays set until
 * another wave changes it, so a level that wants calm has to ask for it. Level2 also sets
 * _rafaleStep, which PlaceBonus reads later in the same call.
 */
#include "game/Gll/GameMaster/Mode/Survival/TwisterMode.h"

#include <algorithm>
#include <numbers>

#include "framework/LuTools/LuMath.h"
#include "game/Gll/Entity/EntityType.h"
#include "game/Gll/GameMaster/Placer/PlacementType.h"
#include "game/Scene/Game/Survival/SurvivalSc.h"

namespace Vx {
namespace {
using ET = EntityType;
using PT = PlacementType;
using Ludora::LuMath;
constexpr int kMaxBonus = 5;
constexpr int kBurstEnd = 18;  // the first index of wave level 2 after the bursts
}  // namespace

// The time value scores as it is, an avoided missile gives 2 points and a killed one 3.
TwisterMode::TwisterMode(BaseGameSc* baseGameSc) : SurvivalMode(baseGameSc, ScoreRule{1, 1, 2, 3}) {}

void TwisterMode::CreateWaveLevels() {
    RunWaveLevels<TwisterMode>(
        *this, {&TwisterMode::Level0, &TwisterMode::Level1, &TwisterMode::Level2, &TwisterMode::Level3,
                &TwisterMode::Level4, &TwisterMode::Level5, &TwisterMode::Level6});
}

// Equal bounds skip the velocity draw and give exactly that value, so Wind(0, 0) has velocity 0
// and its random angle does not matter.
void TwisterMode::Wind(double velocityLo, double velocityHi) {
    const double angle = LuMath::RandomRange(-std::numbers::pi, std::numbers::pi);
    const double velocity =
        velocityHi > velocityLo ? LuMath::RandomRange(velocityLo, velocityHi) : velocityLo;
    _baseGameSc->setWorldForceTweened(angle, velocity);
}

void TwisterMode::PlaceMines(int count) {
    _nbMine = count;
    PlaceEnemies(_baseGameSc->_poolMine, ET::Mine, _nbMine, PT::OutScreen_Bottom_Mui2);
}

void TwisterMode::PlaceFromEverySide(std::string_view missileType, int count) {
    PlaceEnemies(_baseGameSc->_poolMissile, missileType, count, PT::OutScreen_AllSideRdm);
}

// Runs at indexes 1 to 3, since a game's first wave already has index 1, with as many red missiles
// and a mine at the third. At index 4 both this rule and Level1 place coins, in one call.
void TwisterMode::Level0() {
    const int i = _nbWaveCurrentLevel;
    _baseGameSurvivalSc->placeCoin(1, 3);
    if (i > 3) return LeaveLevel();
    _placementTypeSc = DrawSide(PT::OutScreen_Left, PT::OutScreen_Right);
    _nbMissileRed01 = i;
    PlaceEnemies(_baseGameSc->_poolMissile, ET::MissileRed01, _nbMissileRed01, _placementTypeSc);
    if (i == 3) PlaceMines(1);
    _delayNextWave = 6;
}

void TwisterMode::Level1() {
    const int i = _nbWaveCurrentLevel;
    _baseGameSurvivalSc->placeCoin(2, 4);
    if (i > 4) return LeaveLevel();
    _delayNextWave = 5;
    if (i == 0) {
        PlaceMines(LuMath::RandomRangeInt(1, 2));
        _placementTypeSc = DrawSide(PT::OutScreen_LeftOrTop, PT::OutScreen_RightOrBottom);
        _nbMissileRed01 = 1;
        PlaceEnemies(_baseGameSc->_poolMissile, ET::MissileRed01, _nbMissileRed01, _placementTypeSc);
        Wind(1.4, 1.8);
    } else if (i <= 2) {
        _placementTypeSc = DrawSide(PT::OutScreen_LeftOrTop, PT::OutScreen_RightOrBottom);
        // Gives 3 at both indexes, as 1 + 2 already reaches the cap.
        _nbMissileRed01 = std::min(i + 2, 3);
        PlaceEnemies(_baseGameSc->_poolMissile, ET::MissileRed01, _nbMissileRed01, _placementTypeSc);
    } else {
        // Index 3 repeats the three missiles but from all sides, and index 4 ends the level with
        // eight; both leave 7 s to clear them.
        _nbMissileRed01 = i == 3 ? 3 : 8;
        PlaceFromEverySide(ET::MissileRed01, _nbMissileRed01);
        _delayNextWave = 7;
    }
}

void TwisterMode::Level2() {
    const int i = _nbWaveCurrentLevel;
    if (i > 25) {
        _baseGameSurvivalSc->placeCoin(2, 6);
        return LeaveLevel();
    }
    // Ends the wind that Level1 raised at its index 0; the bursts stay calm until index 12.
    if (i == 0) _baseGameSc->setWorldForceTweened(0, 0);
    if (i < kBurstEnd)
        Level2Burst(i);
    else
        Level2Reds(i);
}

// Covers indexes 0 to 17, one second apart, in four stretches. Chains come from the left at 0 to 4
// and from the right at 12 to 14. Mines come at 0, 2, 4, 7, 8, 10, 11, 12 and 16, and coins at
// each multiple of 3. Indexes 5 and 17 place nothing and act as short rests.
void TwisterMode::Level2Burst(int i) {
    _rafaleStep = true;
    _delayNextWave = 1;
    _nbMissileChain = 1;
    bool chain = false, mine = false;
    int chainSide = PT::OutScreen_Left;
    if (i <= 5) {
        chain = i < 5;
        mine = i % 2 == 0;
    } else if (i <= 11) {
        mine = i % 3 != 0;
    } else if (i <= 14) {
        // A fixed direction, unlike Wind, whose angle is random. It lasts through the rest of the
        // bursts, until Level2Reds draws a new wind at index 18.
        if (i == 12) _baseGameSc->setWorldForceTweened(-std::numbers::pi / 2, LuMath::RandomRange(1.4, 1.8));
        chain = true;
        chainSide = PT::OutScreen_Right;
        mine = i % 3 == 0;
    } else {
        mine = i % 2 == 0;
    }
    if (chain) PlaceEnemies(_baseGameSc->_poolMissileChain, ET::MissileChain, _nbMissileChain, chainSide);
    if (mine) PlaceMines(1);
    if (i % 3 == 0) _baseGameSurvivalSc->placeCoin(2, 6);
}

void TwisterMode::Level2Reds(int i) {
    // The flag outlives the wave, so it must be cleared here, or PlaceBonus would go on skipping
    // two waves out of three.
    _rafaleStep = false;
    _delayNextWave = 4;
    // Index 18 is even, so the 0 set here becomes 1 at once; the count then reaches 2, 3 and 4 at
    // 20, 22 and 24. Wind and a mine come at 18, 21 and 24.
    if (i == kBurstEnd) _nbMissileRed01 = 0;
    if (i % 2 == 0) _nbMissileRed01 = std::min(_nbMissileRed01 + 1, 4);
    if (i % 3 == 0) {
        Wind(1.2, 2);
        PlaceMines(1);
    }
    PlaceFromEverySide(ET::MissileRed01, _nbMissileRed01);
    _baseGameSurvivalSc->placeCoin(2, 6);
}

void TwisterMode::Level3() {
    const int i = _nbWaveCurrentLevel;
    _delayNextWave = 3;
    _baseGameSurvivalSc->placeCoin(3, 7);
    if (i > 6) return LeaveLevel();
    if (i == 0) {
        Wind(0, 0);
        _nbMissileRed01 = 1;
    }
    // Index 0 is even and has to be named to open with the single missile of the other red type.
    // Indexes 2, 4 and 6 then bring 3, 5 and 7 missiles, each time with a mine.
    if (i % 2 == 1 || i == 0) {
        _nbMissileRed02 = 1;
        PlaceFromEverySide(ET::MissileRed02, _nbMissileRed02);
        return;
    }
    _nbMissileRed01 = std::min(_nbMissileRed01 + 2, 8);
    PlaceFromEverySide(ET::MissileRed01, _nbMissileRed01);
    PlaceMines(1);
}

void TwisterMode::Level4() {
    const int i = _nbWaveCurrentLevel;
    _delayNextWave = 3;
    _baseGameSurvivalSc->placeCoin(3, 7);
    if (i > 9) return LeaveLevel();
    if (i == 0) {
        _nbMissileRed01 = 2;
        _nbMissileRed02 = 2;
        _nbMissileBlack01 = 1;
        PlaceFromEverySide(ET::MissileBlack01, _nbMissileBlack01);
        // The wind is drawn afresh here and at each later even index, so its direction changes
        // every second wave. The counts meanwhile go from 3 to 6 at even indexes and stay at 3 at
        // odd ones.
        Wind(1.2, 2);
    } else if (i % 2 == 0) {
        Wind(1.2, 2);
        _nbMissileRed01 = std::min(_nbMissileRed01 + 1, 6);
        PlaceFromEverySide(ET::MissileRed01, _nbMissileRed01);
        PlaceMines(2);
    } else {
        _nbMissileRed02 = std::min(_nbMissileRed02 + 1, 3);
        PlaceFromEverySide(ET::MissileRed02, _nbMissileRed02);
    }
}

void TwisterMode::Level5() {
    const int i = _nbWaveCurrentLevel;
    _baseGameSurvivalSc->placeCoin(5, 10);
    if (i > 19) return LeaveLevel();
    _delayNextWave = i == 0 ? 5 : 3;
    // Indexes 0 and 10 open the calm and the windy half with black missiles alone. The early
    // return at 10 leaves the red count as it was, so index 11 adds to the 6 of index 9.
    if (i == 0 || i == 10) {
        _nbMissileBlack01 = i == 0 ? 2 : 1;
        PlaceFromEverySide(ET::MissileBlack01, _nbMissileBlack01);
        if (i == 0) {
            Wind(0, 0);
            _nbMissileRed02 = 2;
        } else {
            Wind(1.4, 2.1);
        }
        return;
    }
    if (i < 10) {
        // The count grows at every second wave: 2 at index 1, 3 at 2 and 3, up to 6 at 8 and 9.
        if (i % 2 == 0) {
            ++_nbMissileRed02;
            PlaceMines(LuMath::RandomRangeInt(1, 2));
        }
    } else {
        if (i % 2 == 0) {
            Wind(1.4, 2.1);
            PlaceMines(LuMath::RandomRangeInt(2, 3));
            // From index 12 the waves work in pairs: the even one starts from 0 and gets 2 to 5
            // missiles, and the odd one adds 2 to 5 more, for 4 to 10. Index 11 comes before the
            // first reset and gets 8 to 11.
            _nbMissileRed02 = 0;
        }
        _nbMissileRed02 += LuMath::RandomRangeInt(2, 5);
    }
    PlaceFromEverySide(ET::MissileRed02, _nbMissileRed02);
}

// The last wave level has no leaving call. Its black missiles number the index plus one, without a
// cap, so index 9 brings ten. The world is calm up to index 15; from there odd waves bring mines
// without wind, and even ones wind without mines.
void TwisterMode::Level6() {
    const int i = _nbWaveCurrentLevel;
    _baseGameSurvivalSc->placeCoin(6, 12);
    _nbMissileBlack01 = i == 0 ? 1 : _nbMissileBlack01 + 1;
    PlaceFromEverySide(ET::MissileBlack01, _nbMissileBlack01);
    _delayNextWave = 3;
    if (i == 0) {
        Wind(0, 0);
    } else if (i < 15) {
        if (i % 2 == 0) PlaceMines(LuMath::RandomRangeInt(1, 3));
        _delayNextWave = 4;
    } else if (i % 2 == 1) {
        Wind(0, 0);
        PlaceMines(LuMath::RandomRangeInt(1, 4));
    } else {
        Wind(1.5, 2.2);
    }
}

// Runs after the wave rules, so the wave that leaves level 0 can already have a bonus. In the
// bursts only indexes that are multiples of 3 count; as 3 is odd, attack and defence still take
// turns there: the bursts open at wave 9 with defence, and attack follows at wave 12.
void TwisterMode::PlaceBonus() {
    if (_level < 1 || (_rafaleStep && _nbWaveCurrentLevel % 3 != 0)) return;
    if (IsEvenWave()) {
        _nbBonusAttackToPlace = std::min(_nbBonusAttackBuyed, kMaxBonus);
        _entityTypeBonusAttackToPlace = PlaceBonusOf(_bonusAttackTypeEquipedList, _nbBonusAttackToPlace);
    } else {
        _nbBonusDefenseToPlace = std::min(_nbBonusDefenseBuyed, kMaxBonus);
        _entityTypeBonusDefenseToPlace = PlaceBonusOf(_bonusDefenseTypeEquipedList, _nbBonusDefenseToPlace);
    }
}

}  // namespace Vx
