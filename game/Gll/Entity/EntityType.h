/*
 * Gives each kind of entity one spelling that the rest of the game can compare, look up and join
 * to other text. There is no state and no code here, only views of string literals. Since the text
 * itself is the key, changing a value also means changing the data rows, atlas textures and
 * literals elsewhere that repeat it. A misspelt literal still compiles and simply matches nothing.
 */
#pragma once
// The names of every kind of entity: they key the pools' revival, the data sets, the textures of the
// atlases and the collision and hit rules. Names are matched exactly and are case-sensitive.
#include <string_view>

namespace Vx {

// The views point at literals that live as long as the program, so they can be stored without a
// copy. A std::string needs an explicit conversion, as in the constructor of ExplosionFx. Static
// constexpr members are inline, so the header can be included anywhere without a second
// definition.
struct EntityType {
    // Planes
    static constexpr std::string_view PlaneAlbatros = "PlaneAlbatros";
    static constexpr std::string_view PlaneMurdy = "PlaneMurdy";
    static constexpr std::string_view PlaneMirage = "PlaneMirage";
    static constexpr std::string_view PlaneFullBack = "PlaneFullBack";
    static constexpr std::string_view PlaneEagle = "PlaneEagle";
    static constexpr std::string_view PlaneGhost = "PlaneGhost";
    static constexpr std::string_view PlaneXWung = "PlaneXWung";
    static constexpr std::string_view PlaneFaucon = "PlaneFaucon";
    static constexpr std::string_view PlaneManta = "PlaneManta";
    static constexpr std::string_view PlaneRocketor = "PlaneRocketor";
    static constexpr std::string_view PlaneIcarus = "PlaneIcarus";
    // Missiles
    static constexpr std::string_view MissileRed01 = "MissileRed01";
    // Unlike MissileRed01, this type draws no new life time when it is configured. Every missile
    // name needs a movement row and a picture, or Missile::ConfigEntity throws
    // std::invalid_argument.
    static constexpr std::string_view MissileRed02 = "MissileRed02";
    // The yellow missiles are matched with ExplosionYellow by Missile::ExplosionTypeOf; the red,
    // black and chain ones get ExplosionWhite.
    static constexpr std::string_view MissileYellow01 = "MissileYellow01";
    static constexpr std::string_view MissileYellow02 = "MissileYellow02";
    // The "Big" here does not choose a big explosion: this missile gets ExplosionYellow like the
    // other yellow ones.
    static constexpr std::string_view MissileYellowBig = "MissileYellowBig";
    static constexpr std::string_view MissileBlack01 = "MissileBlack01";
    static constexpr std::string_view MissileBlack02 = "MissileBlack02";
    // The same text names the body texture in the atlas "Ennemies", written out again in
    // MissileChain.cpp. The leader keeps this type too: becoming head changes its picture to
    // "MissileChainHead", which is no entity type.
    static constexpr std::string_view MissileChain = "MissileChain";
    // Edge alerts (the placer builds them as "Alert" + the enemy's type)
    static constexpr std::string_view AlertMissileRed01 = "AlertMissileRed01";
    // The name is joined at run time: "Alert" + "MissileRed02" gives "AlertMissileRed02". A
    // renamed missile therefore needs its alert renamed with it.
    static constexpr std::string_view AlertMissileRed02 = "AlertMissileRed02";
    static constexpr std::string_view AlertMissileYellow01 = "AlertMissileYellow01";
    static constexpr std::string_view AlertMissileYellow02 = "AlertMissileYellow02";
    static constexpr std::string_view AlertMissileYellowBig = "AlertMissileYellowBig";
    static constexpr std::string_view AlertMissileBlack01 = "AlertMissileBlack01";
    static constexpr std::string_view AlertMissileBlack02 = "AlertMissileBlack02";
    static constexpr std::string_view AlertMissileChain = "AlertMissileChain";
    static constexpr std::string_view AlertMine = "AlertMine";
    static constexpr std::string_view AlertLaser = "AlertLaser";
    // Other enemies
    static constexpr std::string_view Mine = "Mine";
    static constexpr std::string_view LaserGun = "LaserGun";
    static constexpr std::string_view YellowSmokeTrail = "YellowSmokeTrail";
    static constexpr std::string_view AsteroidBig = "AsteroidBig";
    static constexpr std::string_view AsteroidSmall = "AsteroidSmall";
    static constexpr std::string_view BossAircraft = "BossAircraft";
    // Pickups (note the plural in CollectablesEmp and CollectablesImmortal)
    static constexpr std::string_view CollectableCoin = "CollectableCoin";
    // CollectableCoin is a prefix of this name, so a test by prefix would take one for the other;
    // compare the whole text.
    static constexpr std::string_view CollectableCoinx3 = "CollectableCoinx3";
    static constexpr std::string_view CollectableShield = "CollectableShield";
    static constexpr std::string_view CollectableLife = "CollectableLife";
    static constexpr std::string_view CollectableMedicine = "CollectableMedicine";
    static constexpr std::string_view CollectableInvisible = "CollectableInvisible";
    static constexpr std::string_view CollectableHeatSource = "CollectableHeatSource";
    static constexpr std::string_view CollectableFireGun = "CollectableFireGun";
    static constexpr std::string_view CollectableSlowMo = "CollectableSlowMo";
    static constexpr std::string_view CollectablesEmp = "CollectablesEmp";
    static constexpr std::string_view CollectablesImmortal = "CollectablesImmortal";
    static constexpr std::string_view CollectableWall = "CollectableWall";
    static constexpr std::string_view CollectableGarage = "CollectableGarage";
    static constexpr std::string_view CollectableClonePlane = "CollectableClonePlane";
    static constexpr std::string_view CollectableDroneDefense = "CollectableDroneDefense";
    static constexpr std::string_view CollectableDroneAttack = "CollectableDroneAttack";
    // Power-ups
    static constexpr std::string_view PowerUpPhoenix = "PowerUpPhoenix";
    // This is also the beginning of PowerUpPhoenix, so only a full comparison tells the two apart.
    static constexpr std::string_view PowerUp = "PowerUp";
    // Explosions
    static constexpr std::string_view ExplosionWhite = "ExplosionWhite";
    // ExplosionFx reads this name twice: the whole text picks the white clip and the white trails,
    // and the "Big" inside it makes the trails play at birth. The search is case-sensitive, so
    // "big" would start no trails.
    static constexpr std::string_view ExplosionWhiteBig = "ExplosionWhiteBig";
    static constexpr std::string_view ExplosionYellow = "ExplosionYellow";
    // Takes the yellow clip and trails in the same way; the plain ExplosionYellow plays its clip
    // without restarting trails.
    static constexpr std::string_view ExplosionYellowBig = "ExplosionYellowBig";
    // Screen effects
    static constexpr std::string_view ScreenFxWind = "ScreenFxWind";
    static constexpr std::string_view ScreenSlowMo = "ScreenSlowMo";
    static constexpr std::string_view ScreenYellowPoison = "ScreenYellowPoison";
    // Scenery
    static constexpr std::string_view Cloud = "Cloud";
    // Attacks; a slow motion carries the EMP's type and is told apart by its pool
    static constexpr std::string_view AttackHeatSource = "AttackHeatSource";
    static constexpr std::string_view AttackWall = "AttackWall";
    static constexpr std::string_view AttackEmp = "AttackEmp";
    // Comparing this with AttackEmp gives true, and a map keyed by type holds one entry for both.
    static constexpr std::string_view AttackSlowMow = "AttackEmp";
};

}  // namespace Vx
