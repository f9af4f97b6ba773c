#pragma once
// The bottom row of the game-over screen: five round buttons (leaderboard, achievements, shop, home,
// retry), the last two and the first two grouped around the shop. As it starts to come in it may
// show an interstitial (every 6th survival game, or after a game of more than 75 s, never in a
// continued game); once in place it sends the achievements, saves the profile and has the coin
// displays refreshed.
#include <memory>

#include "framework/Core/Asset/IPackAssets.h"
#include "framework/Extension/Uc/LuUcA.h"
#include "game/Com/Ui/ControlBase/ButtonIco.h"

namespace Vx {

class UcaBottomButton : public Ludora::LuUcA {
  public:
    static constexpr std::int32_t kLongGameMs = 75000;
    static constexpr double kGap = 12, kShopGap = 36;

    // The scene and the pack outlive the row. Built hidden.
    UcaBottomButton(Ludora::LuScene* scene, Ludora::IPackAssets* asset);

    // The interstitial cadence, then the base.
    void Appears(std::any data = {}) override;

    std::shared_ptr<ButtonIco> btLeaderBoard, btAchivements, btShop, btHome, btRetry;

  protected:
    // Achievements, save, coin displays, once in place.
    void Appears_OnComplete(std::any data = {}) override;
    // The banner goes once the row has left.
    void Dissapears_OnComplete(std::any data = {}) override;

  private:
    void BuildButtons();
    void ManageCadenceInterstitial();
    void OnRetry();
    void OnShop();
    void OnHome();
    void OnGameService(bool leaderboard);

    Ludora::IPackAssets* _packAsset;
};

}  // namespace Vx
