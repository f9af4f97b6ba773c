#pragma once
// The gift panel, a managed object of its scene. Stands in for the full panel until it is built: an empty
// panel with its veil, hidden.
#include "framework/Core/Asset/IPackAssets.h"
#include "framework/Core/ISceneManagable.h"
#include "game/Com/Ui/Uca/UcaVx.h"
#include "game/Gll/ObjUtil/SceneList.h"

namespace Vx {

class UcaGift : public UcaVx, public Ludora::ISceneManagable {
  public:
    // Nothing is owned. The builder adds the panel to the layer.
    UcaGift(Ludora::LuScene* scene, Ludora::IPackAssets* asset, display::Sprite* layoutUi) : UcaVx(scene) {
        (void)asset, (void)layoutUi;
        JoinSceneList(scene, this);
        SetHideProperties();
    }

    void Draw() override {}
    void Start() override {}
    void Update() override {}
    void AfterUpdate() override {}
    void Pause() override {}
    void Resume() override {}
    void End() override {}
};

}  // namespace Vx
