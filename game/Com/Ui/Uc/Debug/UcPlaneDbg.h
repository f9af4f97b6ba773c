#pragma once
// Debug tab "Plane": re-fits the flying plane to another type; the inventory is left alone.
#include "game/Com/Ui/Uc/Debug/UcDbgTab.h"

namespace Vx {

class HeroPlane;

class UcPlaneDbg : public UcDbgTab {
  public:
    // The scene's plane; not owned.
    explicit UcPlaneDbg(HeroPlane* plane);

  private:
    HeroPlane* _plane;
};

}  // namespace Vx
