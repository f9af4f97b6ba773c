#pragma once
// The game-over screen. Stands in for the full panel until it is built: an empty panel with its veil, hidden.
#include "framework/Core/Asset/IPackAssets.h"
#include "game/Com/Ui/Uca/UcaVx.h"

namespace Vx {

class UcGameOver : public UcaVx {
  public:
    // Nothing is owned. The builder adds the panel to the layer.
    UcGameOver(Ludora::LuScene* scene, display::Sprite* layoutUi, Ludora::IPackAssets* asset) : UcaVx(scene) {
        (void)asset, (void)layoutUi;
        SetHideProperties();
    }
};

}  // namespace Vx
