#pragma once
// A pickup (coin or item). Stands in for the full class until it is built: born, configured and
// placed through the base, with the picture of its type; it is not collected yet.
#include <memory>

#include "framework/Core/Asset/IPackAssets.h"
#include "game/Gll/Entity/StandInPicture.h"
#include "game/Gll/Entity/VxEntityBase.h"
#include "game/Gll/Interface/ITimeLifeable.h"
#include "platform/display/Juggler.h"

namespace Vx {

struct DicoDataSet;

class Collectable : public VxEntityBase, public ITimeLifeable {
  public:
    Collectable(Ludora::IPackAssets* packAssets, Ludora::LuScene* luScene, physics::Space* physicSpace,
                std::shared_ptr<display::Sprite> layoutPlacement, std::string_view entityType,
                const DicoDataSet* dicoConfig, display::Juggler* gpuJugler)
        : VxEntityBase(luScene, physicSpace, std::move(layoutPlacement), std::string(entityType)),
          _packAssets(packAssets) {
        (void)dicoConfig, (void)gpuJugler;
        ConfigEntity(entityType);
    }

    void ConfigEntity(std::string_view entityType) override {
        VxEntityBase::ConfigEntity(entityType);
        ShowStandInPicture(*_gpuSprite, _entImage, *_packAssets, "Collectable", entityType);
    }
    int startTimeLife() const override { return 0; }
    int timeLife() const override { return 0; }

  private:
    Ludora::IPackAssets* _packAssets;
    std::shared_ptr<display::Image> _entImage;
};

}  // namespace Vx
