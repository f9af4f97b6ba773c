#pragma once
// Debug tab "Collectables": each button drops five pickups of one kind inside the screen.
#include "framework/Extension/Optimization/PoolObject/Pool.h"
#include "game/Com/Ui/Uc/Debug/UcDbgTab.h"

namespace Vx {

class UcCollectableDbg : public UcDbgTab {
  public:
    // The scene's collectable pool; not owned.
    explicit UcCollectableDbg(Ludora::Pool* poolCollectable);

    const int _nbEntityPlace = 5;

  private:
    Ludora::Pool* _poolCollectable;
};

}  // namespace Vx
