#pragma once
// The option ribbon along the bottom of the home screen: the maker's Twitter profile, Facebook page
// and the game's rating page at its left (each opened only where the platform's service exists),
// the options panel's button at its right. It rises from below the screen.
#include <memory>

#include "framework/Core/Asset/IPackAssets.h"
#include "framework/Extension/Uc/LuUcA.h"
#include "game/Com/Ui/ControlBase/ButtonTexture.h"

namespace Vx {

class UcaButtonOption : public Ludora::LuUcA {
  public:
    static constexpr double kButtonScale = 0.75;

    // The scene and the pack outlive the ribbon. Starts hidden.
    UcaButtonOption(Ludora::LuScene* scene, Ludora::IPackAssets* asset);

    std::shared_ptr<ButtonTexture> btTwitter, btFacebook, btRate, btOption;

  private:
    void OnOption();

    Ludora::IPackAssets* asset_;
};

}  // namespace Vx
