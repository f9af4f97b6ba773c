#pragma once
// The developer panel of the game world: a row of five tabs over five bodies of buttons, one body
// shown at a time; the buttons place entities, set world forces and time scales, re-fit the plane
// and open panels. Every game scene builds one, hidden; only the debug console's hooks show it.
// No show or hide animation: its visibility flag is all that other code changes.
#include <memory>
#include <vector>

#include "framework/Extension/Optimization/PoolObject/Pool.h"
#include "game/Com/Ui/Uc/Debug/UcDbgTab.h"
#include "platform/display/DisplayObjectContainer.h"

namespace Vx {

class HeroPlane;
class BaseGameSc;

class UcGameSimuDbg : public display::Sprite {
  public:
    static constexpr double buttonWidth = UcDbgTab::buttonWidth;
    static constexpr double buttonHeight = UcDbgTab::buttonHeight;

    // Nothing is owned; all of it belongs to the scene.
    UcGameSimuDbg(Ludora::Pool* poolMissileChain, Ludora::Pool* poolMissile, Ludora::Pool* poolCollectable,
                  Ludora::Pool* poolMine, Ludora::Pool* poolLaserGun, Ludora::Pool* poolAsteroidBig,
                  Ludora::Pool* poolAsteroidSmall, HeroPlane* plane, BaseGameSc* scene);

    // The bodies in tab order ("Collectables", "Ennemies", "Space", "Plane", "Ui").
    const std::vector<std::shared_ptr<display::Sprite>>& _VecBody() const { return _vecBody; }

  private:
    void DisplayBody(std::size_t index);

    std::shared_ptr<ui::LayoutGroup> _tabRow;
    std::vector<std::shared_ptr<display::Sprite>> _vecBody;
};

}  // namespace Vx
