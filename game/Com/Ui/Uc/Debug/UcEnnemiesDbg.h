#pragma once
// Debug tab "Ennemies": each button sends enemies of one kind in from outside the screen, as the
// waves do (the small asteroid comes in moving at once).
#include "framework/Extension/Optimization/PoolObject/Pool.h"
#include "game/Com/Ui/Uc/Debug/UcDbgTab.h"

namespace Vx {

class UcEnnemiesDbg : public UcDbgTab {
  public:
    // The scene's pools; none is owned.
    UcEnnemiesDbg(Ludora::Pool* poolMissileChain, Ludora::Pool* poolMissile, Ludora::Pool* poolMine,
                  Ludora::Pool* poolLaserGun, Ludora::Pool* poolAsteroidBig, Ludora::Pool* poolAsteroidSmall);

    // Missiles placed per press, for each colour.
    const int _nbEntityPlace = 5;
};

}  // namespace Vx
