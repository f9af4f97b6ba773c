#pragma once
// The friends' leaderboard panel. Stands in for the full panel until it is built: an empty panel with its
// veil, hidden.
#include "framework/Core/Asset/IPackAssets.h"
#include "game/Com/Ui/Uca/UcaVx.h"

namespace Vx {

class UcaLeaderboard : public UcaVx {
  public:
    // Nothing is owned. The builder adds the panel to the layer.
    UcaLeaderboard(Ludora::IPackAssets* asset, Ludora::LuScene* scene, display::Sprite* layoutUi)
        : UcaVx(scene) {
        (void)asset, (void)layoutUi;
        SetHideProperties();
    }
};

}  // namespace Vx
