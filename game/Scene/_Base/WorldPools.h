#pragma once
// The pieces of the game world that BaseGameSc builds from the hub's data: the entity pools with
// their sizes and constructor arguments, the level's backdrop and the clouds. Each pool function
// first points the class-wide pool references of its class at the given pools.
#include <memory>
#include <string>
#include <string_view>

#include "framework/Core/Asset/IPackAssets.h"
#include "framework/Core/LuScene.h"
#include "framework/Extension/LuPhysic/LuPhysic.h"
#include "framework/Extension/Optimization/PoolObject/Pool.h"
#include "platform/display/Juggler.h"
#include "platform/physics/Space.h"
#include "platform/skeleton/WorldClock.h"

namespace Vx {

class BaseGameSc;
class HeroPlane;
struct DicoDataSet;

struct WorldPoolsBuilder {
    using PoolPtr = std::shared_ptr<Ludora::Pool>;
    using Layer = std::shared_ptr<display::Sprite>;

    // None of these is owned: all belong to the scene or the hub.
    BaseGameSc* scene;
    Ludora::IPackAssets* asset;
    physics::Space* space;
    Ludora::LuPhysic* enemyModel;
    Ludora::LuPhysic* heroModel;
    display::Juggler* enemyClock;
    skeleton::WorldClock* skeletalClock;
    const DicoDataSet* dataSets;
    // The plane's sprite, the homing target; set once the plane exists.
    std::shared_ptr<display::DisplayObject> target;

    PoolPtr Explosions(const Layer& layer) const;
    std::shared_ptr<HeroPlane> Plane(const Layer& layer, display::Juggler* heroClock,
                                     const std::string& type) const;
    PoolPtr Missiles(const Layer& layer, const Layer& fx, Ludora::Pool* explosions) const;
    PoolPtr Collectables(const Layer& layer) const;
    PoolPtr Mines(const Layer& layer, Ludora::Pool* explosions) const;
    PoolPtr AsteroidsSmall(const Layer& layer, Ludora::Pool* explosions) const;
    PoolPtr AsteroidsBig(const Layer& layer, Ludora::Pool* explosions, Ludora::Pool* smallOnes) const;
    PoolPtr Alerts(const Layer& layer) const;
    PoolPtr Emps(const Layer& layer) const;
    // Starts a new chain following the target first.
    PoolPtr ChainMissiles(const Layer& layer, const Layer& fx) const;
    PoolPtr SlowMotion(const Layer& layer, Ludora::Pool* mines, Ludora::Pool* missiles,
                       Ludora::Pool* chainMissiles, Ludora::Pool* asteroidsBig,
                       Ludora::Pool* asteroidsSmall) const;
    PoolPtr HeatSources(const Layer& layer, Ludora::Pool* missiles, Ludora::Pool* chainMissiles) const;
    PoolPtr Walls(const Layer& layer) const;
    PoolPtr LaserGuns(const Layer& layer) const;
};

// The entity type of the profile's first equipped plane ("PlaneMirage" should none be equipped).
std::string FirstEquipedPlane();
// "Survival_Fulmix", "Survival_Twister" or "Survival_Space" builds its backdrop into the layer;
// any other level builds none.
void MakeLevelBackground(std::string_view level, Ludora::IPackAssets& asset, display::Sprite& layer);
// The five clouds, spawned and placed at their fixed points.
std::shared_ptr<Ludora::Pool> MakeCloudPool(Ludora::LuScene* scene, physics::Space* space,
                                            Ludora::LuPhysic* enemyModel,
                                            const std::shared_ptr<display::Sprite>& layer,
                                            Ludora::IPackAssets* asset);
// A new, empty missile chain whose head follows the target.
void StartNewChain(const std::shared_ptr<display::DisplayObject>& target);

}  // namespace Vx
