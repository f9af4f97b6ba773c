#pragma once
// The central row of the home screen: Play (to the level selector), Shop and Stat (to their
// panels), then the daily gift. It slides in from the left edge and takes touches only once in.
#include <memory>

#include "framework/Core/Asset/IPackAssets.h"
#include "framework/Extension/Uc/LuUcA.h"
#include "game/Com/Ui/ControlBase/ButtonTexture.h"
#include "game/Scene/Home/UcDailyGift.h"

namespace Vx {

class UcaHomeButton : public Ludora::LuUcA {
  public:
    // The scene (a HomeSc for Play to reach its selector) and the pack outlive the row. Starts hidden.
    UcaHomeButton(Ludora::LuScene* scene, Ludora::IPackAssets* asset);

    // Sends the "Home" view at every call, then the base.
    void Appears(std::any data = {}) override;

    std::shared_ptr<ButtonTextureTitle> btPlay, btShop, btStat;
    std::shared_ptr<UcDailyGift> ucDailyGift;

  private:
    void OnPlay();
    void OnShop();
    void OnStat();

    Ludora::IPackAssets* asset_;
};

}  // namespace Vx
