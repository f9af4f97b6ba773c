#pragma once
// The developer panel of the game world. Stands in for the full panel until it is built: a plain,
// empty sprite that keeps what it is given.
#include "framework/Extension/Optimization/PoolObject/Pool.h"
#include "platform/display/DisplayObjectContainer.h"

namespace Vx {

class HeroPlane;
class BaseGameSc;

class UcGameSimuDbg : public display::Sprite {
  public:
    // Nothing is owned; all of it belongs to the scene.
    UcGameSimuDbg(Ludora::Pool* poolMissileChain, Ludora::Pool* poolMissile, Ludora::Pool* poolCollectable,
                  Ludora::Pool* poolMine, Ludora::Pool* poolLaserGun, Ludora::Pool* poolAsteroidBig,
                  Ludora::Pool* poolAsteroidSmall, HeroPlane* plane, BaseGameSc* scene) {
        (void)poolMissileChain, (void)poolMissile, (void)poolCollectable, (void)poolMine, (void)poolLaserGun;
        (void)poolAsteroidBig, (void)poolAsteroidSmall, (void)plane, (void)scene;
    }
};

}  // namespace Vx
