#pragma once
// The contact rules of a game scene. Stands in for the full class until it is built: it takes the
// scene's space and pools and registers no listener yet.
#include "framework/Core/LuScene.h"
#include "framework/Extension/Optimization/PoolObject/Pool.h"
#include "platform/physics/Space.h"

namespace Vx {

class CollisionManager {
  public:
    // Nothing is owned; all of it belongs to the scene.
    CollisionManager(physics::Space* physicSpaceCollision, Ludora::Pool* explosionPool,
                     Ludora::LuScene* scene, Ludora::Pool* heatSourcePool, Ludora::Pool* missilePool,
                     Ludora::Pool* empPool, Ludora::Pool* chainMissilePool, Ludora::Pool* minePool,
                     Ludora::Pool* slowMotionPool, Ludora::Pool* wallPool)
        : _physicSpaceCollision(physicSpaceCollision) {
        (void)explosionPool, (void)scene, (void)heatSourcePool, (void)missilePool, (void)empPool;
        (void)chainMissilePool, (void)minePool, (void)slowMotionPool, (void)wallPool;
    }

  private:
    physics::Space* _physicSpaceCollision;
};

}  // namespace Vx
