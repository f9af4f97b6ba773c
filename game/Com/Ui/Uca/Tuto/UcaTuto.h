#pragma once
// The tutorial panel. Stands in for the full panel until it is built: an empty panel with its veil, hidden.
#include "framework/Core/Asset/IPackAssets.h"
#include "game/Com/Ui/Uca/UcaVx.h"

namespace Vx {

class UcaTuto : public UcaVx {
  public:
    // Nothing is owned. The builder adds the panel to the layer.
    UcaTuto(Ludora::LuScene* scene, Ludora::IPackAssets* asset, display::Sprite* layoutUi) : UcaVx(scene) {
        (void)asset, (void)layoutUi;
        SetHideProperties();
    }
};

}  // namespace Vx
