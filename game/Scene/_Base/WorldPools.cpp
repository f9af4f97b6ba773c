/*
 * Builds what populates a game world: entity pools, the hero plane, the backdrop and the clouds.
 * Most builder methods pass the struct's shared pointers, a fixed size and an entity type to one
 * helper, which wraps them in a pool. The order of calls matters: the explosion pool comes before
 * the missiles, mines and asteroids that refer to it, the small asteroids before the big ones, and
 * the slow motion after the five pools it acts on. The pools passed between methods are plain
 * pointers, so the caller has to keep their owners alive for as long as entities use them.
 */
#include "game/Scene/_Base/WorldPools.h"

#include "framework/Core/LuLudora.h"
#include "game/Bll/Bll.h"
#include "game/Bll/Model/Player/Player.h"
#include "game/Gll/Entity/Attack/Emp.h"
#include "game/Gll/Entity/Attack/HeatSource.h"
#include "game/Gll/Entity/Attack/SlowMow.h"
#include "game/Gll/Entity/Attack/Wall.h"
#include "game/Gll/Entity/Backrgound/Cloud.h"
#include "game/Gll/Entity/Backrgound/SeaBlueBackground.h"
#include "game/Gll/Entity/Backrgound/SeaGreenBackground.h"
#include "game/Gll/Entity/Backrgound/SpaceBackground.h"
#include "game/Gll/Entity/Collectable/Collectable.h"
#include "game/Gll/Entity/Ennemy/AsteroidBig.h"
#include "game/Gll/Entity/Ennemy/AsteroidSmall.h"
#include "game/Gll/Entity/Ennemy/LaserGun.h"
#include "game/Gll/Entity/Ennemy/Mine.h"
#include "game/Gll/Entity/Ennemy/MissileChain.h"
#include "game/Gll/Entity/EntityType.h"
#include "game/Gll/Entity/Fx/ExplosionFx.h"
#include "game/Gll/Entity/Hero/HeroPlane.h"
#include "game/Gll/GameMaster/Placer/AlertEnnemy.h"
#include "game/Global/GlobalProperties.h"
#include "game/Scene/_Base/BaseGameSc.h"

namespace Vx {
namespace {

using Ludora::Pool;
using PoolPtr = WorldPoolsBuilder::PoolPtr;

// Arguments are taken by value and then moved on, so a layer or target passed by reference is
// copied here as a shared pointer and the pool never depends on the caller's variable. The types
// are deduced from the call, which is why some callers convert a pointer before passing it.
template <class T, class... Args>
PoolPtr pool(int size, Args... args) {
    return std::make_shared<Pool>(Pool::Of<T>(size, std::move(args)...));
}

}  // namespace

PoolPtr WorldPoolsBuilder::Explosions(const Layer& layer) const {
    // Explosions take no part in the physics. The cast gives the null its pointer type, since a
    // bare nullptr would be deduced as std::nullptr_t in the helper.
    return pool<ExplosionFx>(20, asset, scene, static_cast<physics::Space*>(nullptr), enemyModel, layer,
                             EntityType::ExplosionWhite, enemyClock);
}

std::shared_ptr<HeroPlane> WorldPoolsBuilder::Plane(const Layer& layer, display::Juggler* heroClock,
                                                    const std::string& type) const {
    // The plane is a single object and not pooled; it is also the one entity here that runs on the
    // hero's own clock.
    return std::make_shared<HeroPlane>(asset, scene, space, heroModel, layer, type, heroClock, dataSets,
                                       skeletalClock);
}

PoolPtr WorldPoolsBuilder::Missiles(const Layer& layer, const Layer& fx, Pool* explosions) const {
    // The explosion pool is set on the class, so it applies to every missile, and a later call
    // with another pool replaces it for all of them.
    Missile::poolExplosion = explosions;
    // The target is copied at this moment. Assigning the builder's target afterwards does not
    // reach this pool, so the plane has to exist first.
    return pool<Missile>(30, asset, scene, space, enemyModel, layer, EntityType::MissileRed01, fx, enemyClock,
                         target, dataSets);
}

PoolPtr WorldPoolsBuilder::Collectables(const Layer& layer) const {
    return pool<Collectable>(30, asset, scene, space, layer, EntityType::CollectableCoin, dataSets,
                             enemyClock);
}

PoolPtr WorldPoolsBuilder::Mines(const Layer& layer, Pool* explosions) const {
    Mine::poolExplosion = explosions;
    return pool<Mine>(10, asset, scene, space, enemyModel, layer, EntityType::Mine, enemyClock);
}

PoolPtr WorldPoolsBuilder::AsteroidsSmall(const Layer& layer, Pool* explosions) const {
    AsteroidSmall::poolExplosion = explosions;
    return pool<AsteroidSmall>(30, asset, scene, space, enemyModel, layer, EntityType::Mine, enemyClock);
}

PoolPtr WorldPoolsBuilder::AsteroidsBig(const Layer& layer, Pool* explosions, Pool* smallOnes) const {
    AsteroidBig::poolExplosion = explosions;
    // Big asteroids need the small ones' pool as well as the explosions, hence the small pool has
    // to be built before this call.
    AsteroidBig::poolAsteroidSmall = smallOnes;
    return pool<AsteroidBig>(7, asset, scene, space, enemyModel, layer, EntityType::Mine, enemyClock);
}

PoolPtr WorldPoolsBuilder::Alerts(const Layer& layer) const {
    // Converted to the base scene type first, because the helper would otherwise deduce
    // BaseGameSc* for both scene arguments.
    Ludora::LuScene* luScene = scene;
    return pool<AlertEnnemy>(20, asset, luScene, layer, EntityType::AlertMissileRed01, enemyClock, target,
                             luScene);
}

PoolPtr WorldPoolsBuilder::Emps(const Layer& layer) const {
    return pool<Emp>(5, asset, scene, space, layer, EntityType::AttackEmp, enemyClock);
}

PoolPtr WorldPoolsBuilder::ChainMissiles(const Layer& layer, const Layer& fx) const {
    // The chain belongs to the MissileChain class and not to one pool, so building this pool
    // restarts it for the class as a whole.
    StartNewChain(target);
    return pool<MissileChain>(30, asset, scene, space, enemyModel, layer, EntityType::MissileChain, fx,
                              enemyClock, target, dataSets);
}

PoolPtr WorldPoolsBuilder::SlowMotion(const Layer& layer, Pool* mines, Pool* missiles, Pool* chainMissiles,
                                      Pool* asteroidsBig, Pool* asteroidsSmall) const {
    // These five references are class-wide and stay set after the call, until the next world
    // replaces them.
    SlowMow::_poolMine = mines;
    SlowMow::_poolMissile = missiles;
    SlowMow::_poolMissileChain = chainMissiles;
    SlowMow::_poolAsteroidBig = asteroidsBig;
    SlowMow::_poolAsteroidSmall = asteroidsSmall;
    return pool<SlowMow>(1, asset, scene, space, layer, EntityType::AttackSlowMow, enemyClock, enemyModel,
                         heroModel, skeletalClock);
}

PoolPtr WorldPoolsBuilder::HeatSources(const Layer& layer, Pool* missiles, Pool* chainMissiles) const {
    // Unlike the slow motion, the heat source receives its two missile pools as constructor
    // arguments, so no class-wide state changes here.
    return pool<HeatSource>(1, asset, scene, space, layer, EntityType::AttackHeatSource, enemyClock,
                            skeletalClock, missiles, chainMissiles);
}

PoolPtr WorldPoolsBuilder::Walls(const Layer& layer) const {
    return pool<Wall>(1, asset, scene, space, layer, EntityType::AttackWall, enemyClock, skeletalClock);
}

PoolPtr WorldPoolsBuilder::LaserGuns(const Layer& layer) const {
    return pool<LaserGun>(4, asset, scene, space, layer, EntityType::LaserGun, enemyClock, skeletalClock);
}

std::string FirstEquipedPlane() {
    const auto& profile = GlobalProperties::player->playerSavData;
    // Stands in for a missing inventory list. It is a named local so that the reference below has
    // something to bind to until the function returns.
    const std::vector<InventoryItem> none;
    const auto& items = profile.vecInventoryItemn ? *profile.vecInventoryItemn : none;
    auto planes = HlpInvotory::GetBonusTypeEquipedList(
        items, "Plane", GlobalProperties::bll->dicoDataSet().dicoConfConfigShop);
    // A damaged profile without an equipped plane still gets one rather than no plane at all.
    return planes.empty() ? std::string(EntityType::PlaneMirage) : planes.front();
}

void MakeLevelBackground(std::string_view level, Ludora::IPackAssets& asset, display::Sprite& layer) {
    // The backdrop object is a temporary destroyed at the end of its statement; what remains is
    // what its constructor put into the layer.
    if (level == "Survival_Fulmix") (void)SeaBlueBackground(asset, layer);
    if (level == "Survival_Twister") (void)SeaGreenBackground(asset, layer);
    if (level == "Survival_Space") (void)SpaceBackground(asset, layer);
}

std::shared_ptr<Pool> MakeCloudPool(Ludora::LuScene* scene, physics::Space* space,
                                    Ludora::LuPhysic* enemyModel,
                                    const std::shared_ptr<display::Sprite>& layer,
                                    Ludora::IPackAssets* asset) {
    auto clouds = pool<Cloud>(5, scene, space, enemyModel, layer, EntityType::Cloud, asset);
    // Taken as doubles so that the eighths below are not truncated. For a game of 800 by 480 the
    // points are (200, 120), (600, 0), (700, 420), (400, 240) and (0, 480).
    const double W = Ludora::LuLudora::gameWidth(), H = Ludora::LuLudora::gameHeight();
    const display::Point points[] = {
        {2 * W / 8, 2 * H / 8}, {6 * W / 8, 0}, {7 * W / 8, 7 * H / 8}, {4 * W / 8, 4 * H / 8}, {0, H}};
    // There are as many points as the pool has clouds, so a point added here needs a larger pool
    // size above.
    for (const display::Point& p : points) {
        // A spawn that yields null or another type leaves its point without a cloud.
        if (auto* cloud = dynamic_cast<Cloud*>(clouds->SpawnOneObject().get()))
            cloud->PlaceOnGame(p.x, p.y, 0);
    }
    return clouds;
}

void StartNewChain(const std::shared_ptr<display::DisplayObject>& target) {
    MissileChain::InitChain(target);
}

}  // namespace Vx
