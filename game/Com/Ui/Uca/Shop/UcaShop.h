#pragma once
// The shop panel. Stands in for the full panel until it is built: an empty panel with its veil, hidden.
#include "framework/Core/Asset/IPackAssets.h"
#include "game/Com/Ui/Uca/UcaVx.h"

namespace Vx {
struct DicoDataSet;
}

namespace Vx {

class UcaShop : public UcaVx {
  public:
    // Nothing is owned. The builder adds the panel to the layer.
    UcaShop(Ludora::IPackAssets* asset, const DicoDataSet* dataSets, Ludora::LuScene* scene,
            display::Sprite* layoutUi)
        : UcaVx(scene) {
        (void)asset, (void)layoutUi;
        (void)dataSets;
        SetHideProperties();
    }
};

}  // namespace Vx
