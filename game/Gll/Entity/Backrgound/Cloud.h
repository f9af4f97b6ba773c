#pragma once
// A cloud drifting with the world force above the backdrop: alive from its construction and through
// every scene start, wrapped around the screen, always pointing along the force. No body.
#include "framework/Core/Asset/IPackAssets.h"
#include "game/Gll/Entity/VxEntity.h"
#include "platform/display/Image.h"

namespace Vx {

class Cloud : public VxEntity {
  public:
    Cloud(Ludora::LuScene* luScene, physics::Space* physicSpace, Ludora::LuPhysic* luPhysic,
          std::shared_ptr<display::Sprite> layoutPlacement, std::string_view entityType,
          Ludora::IPackAssets* packAssets);

    // Born again where it is.
    void Start() override;
    void Update() override;

  private:
    std::shared_ptr<display::Image> _image;
};

}  // namespace Vx
