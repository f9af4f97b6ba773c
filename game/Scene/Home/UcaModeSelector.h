#pragma once
// The level selector, the home screen's second page: a back button, the title "Select your
// Level :" and one button per survival level, made from the shop rows 51 to 53 with the survival
// scene as the scene each owned level opens. It slides in from the right edge.
#include <array>
#include <memory>

#include "framework/Core/Asset/IPackAssets.h"
#include "framework/Extension/Uc/LuUcA.h"
#include "game/Com/Ui/ControlBase/ButtonTexture.h"
#include "game/Scene/Home/UcBtLevelBuyable.h"

namespace Vx {

class UcaModeSelector : public Ludora::LuUcA {
  public:
    // The scene (a HomeSc for the back button) and the pack outlive the page. Starts hidden.
    UcaModeSelector(Ludora::LuScene* scene, Ludora::IPackAssets* asset);

    // Sends the "ModeSelector" view, then the base.
    void Appears(std::any data = {}) override;

    std::shared_ptr<ButtonTexture> btBack;
    // Fulmix, Twister, Space.
    std::array<std::shared_ptr<UcBtLevelBuyable>, 3> levelButtons;

  private:
    void OnBack();

    Ludora::IPackAssets* asset_;
};

}  // namespace Vx
