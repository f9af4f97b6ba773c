#pragma once
// The daily gift at the right end of the home buttons. Once every 24 hours a gift of coins is
// ready (the gift look); in between the wait look counts down the time left and, while an
// interstitial is loaded, offers one more gift per 24 hours for watching it. The dates live in the
// profile's session; the gift panel of the current game scene shows and credits each gift.
//
// A managed object of its scene (it joins the scene's list itself, which owns nothing): the scene
// runs the countdown every frame, also while the home buttons are hidden.
#include <memory>

#include "framework/Core/Asset/IPackAssets.h"
#include "framework/Core/ISceneManagable.h"
#include "framework/Core/LuScene.h"
#include "game/Com/Ui/ControlBase/ButtonTexture.h"
#include "game/Dal/Com/EventSubscriptions.h"
#include "platform/display/TextField.h"

namespace Vx {

struct Session;

class UcDailyGift : public display::Sprite, public Ludora::ISceneManagable {
  public:
    static constexpr double kPeriodMs = 86400000;  // both gifts

    // The scene and the pack outlive the control.
    UcDailyGift(Ludora::LuScene* scene, Ludora::IPackAssets* asset);

    // Chooses the looks from the two dates and whether an interstitial is ready.
    void refresh();

    void Draw() override {}
    void Start() override {}
    void Update() override;
    void AfterUpdate() override {}
    void Pause() override {}
    void Resume() override {}
    // Stops listening to the ad service.
    void End() override;

    // The three looks; the gift look and the wait look never show together.
    std::shared_ptr<ButtonTextureTitle> btGift;
    std::shared_ptr<display::Sprite> waitLook;
    std::shared_ptr<display::TextField> countdown;
    std::shared_ptr<display::Sprite> freeGiftBox;
    std::shared_ptr<ButtonTexture> btFreeGift;

  private:
    void BuildGiftAndWaitLooks();
    void BuildFreeGiftBox();
    void RefreshFreeGiftBox(double now);
    void OnGift();
    void OnFreeGift();
    void OnInterstitialDismissed();
    void ShowGift(std::int32_t amount);
    static Session& session();

    Ludora::IPackAssets* asset_;
    EventSubscriptions adEvents_;
    bool listensToDismissal_ = false;
};

}  // namespace Vx
