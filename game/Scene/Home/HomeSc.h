#pragma once
// The home scene. Stands in for the full scene until it is built: the bare game world of the last
// played level (backdrop, clouds, the plane steered by the arrow keys), without menus.
#include "game/Scene/_Base/BaseGameSc.h"

namespace Vx {

class HomeSc : public BaseGameSc {
  public:
    static constexpr std::string_view kQualifiedName = "Vx.Scene.Home::HomeSc";

    HomeSc() : BaseGameSc(SceneContext{"Home", "", std::nullopt}) {}
    std::string_view QualifiedTypeName() const override { return kQualifiedName; }
};

}  // namespace Vx
