#pragma once
// The continue offer of the game-over screen: a countdown bar of 1.8 s over "Continu ?" and a row
// of buttons: buy for 100 coins (or the locked button when the coins fall short) beside the price,
// and a free continue for watching an interstitial while one is loaded. It leaves when the
// countdown ends, after a purchase, or when the watched ad is closed; the game-over screen waits
// for its "ON_DISSAPEAR_COMPLETE".
#include <memory>

#include "framework/Core/Asset/IPackAssets.h"
#include "framework/Extension/Uc/LuUcA.h"
#include "game/Com/Ui/ControlBase/ButtonTexture.h"
#include "game/Com/Ui/ControlBaseExt/ProgressBar2Quad.h"
#include "game/Com/Ui/Uca/Shop/UcPrice.h"
#include "game/Dal/Com/EventSubscriptions.h"
#include "platform/display/Quad.h"
#include "platform/display/TextField.h"
#include "platform/display/Tween.h"

namespace Vx {

class UcaContinu : public Ludora::LuUcA {
  public:
    static constexpr int kPrice = 100;
    static constexpr double kWidth = 420, kHeight = 112;
    static constexpr double kAppearDelay = 0.4;

    // The scene and the pack outlive the offer. Built hidden.
    UcaContinu(Ludora::LuScene* scene, Ludora::IPackAssets* asset);

    // The buttons chosen from the coins and the ad, the countdown full, then the base.
    void Appears(std::any data = {}) override;

    const ProgressBar2Quad& progressBarContinu() const { return *_progressBarContinu; }
    bool countsDown() const;

    std::shared_ptr<ButtonTexture> btBuy, btLocked, btFreeCam;
    std::shared_ptr<UcPrice> ucPrice;
    std::shared_ptr<display::Sprite> spriteBt;
    std::shared_ptr<display::Quad> quadBack;
    std::shared_ptr<display::TextField> tfContinu;

  protected:
    // The countdown starts once the offer is in place.
    void Appears_OnComplete(std::any data = {}) override;

  private:
    void BuildButtons();
    void refresh();
    void LayOutRow();
    void StartCountdown();
    void StopCountdown();
    void OnBuy();
    void OnLocked();
    void OnFree();
    void onDissmisedIntestitialContinu();
    // The game goes on: the game-over screen leaves at once, then the offer.
    void LeaveForTheGame();

    Ludora::IPackAssets* _packAssets;
    double _ContinuTime = 1.8;
    std::shared_ptr<ProgressBar2Quad> _progressBarContinu;
    std::shared_ptr<display::Tween> _tweenContinu_Time;
    bool _countdownOn = false;
    // The wait for the watched ad to close; dropped with the offer.
    EventSubscriptions _adEvents;
};

}  // namespace Vx
