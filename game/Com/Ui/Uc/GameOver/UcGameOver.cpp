/*
 * Runs the game-over sequence by starting each block in turn and letting the offer's disappearance
 * trigger the next step. The path is chosen by continuIsUsed on the running scene: without a
 * continue, Appears shows the offer and OnOfferGone later starts the gift bar and the button row;
 * after one, Appears starts both itself. OnOfferGone reads the same flag again, because a continue
 * accepted in the meantime must not settle the game.
 */
#include "game/Com/Ui/Uc/GameOver/UcGameOver.h"

#include "framework/Core/Asset/Sfx.h"
#include "framework/Core/LuLudora.h"
#include "framework/Extension/Uc/LuUcAEvent.h"
#include "game/Com/Ui/ControlTheme/CssColor.h"
#include "game/Com/Ui/Uc/GameOver/GameOverText.h"
#include "game/Com/Ui/Uca/Option/MenuPanel.h"
#include "game/Dal/Ads/AdMobBanner.h"
#include "game/Dal/Ads/AdMobIntestitialSwitch.h"
#include "game/Gll/ObjUtil/SavedVolume.h"
#include "game/Global/GlobalProperties.h"
#include "game/Scene/_Base/BaseGameSc.h"

namespace Vx {
namespace {
constexpr std::string_view kAmbience = "Hamb01_Mp3_Amb";
constexpr double kTitleHeight = 56, kTitleTop = 8;

// With no running scene the answer is false, so the offer path is taken.
bool gameContinued() {
    const BaseGameSc* scene = GlobalProperties::currentBaseGameSc;
    return scene && scene->continuIsUsed;
}
}  // namespace

UcaGmLabel::UcaGmLabel(Ludora::LuScene* scene) : LuUcA(scene) {
    addChild(MakeGameOverText(Ludora::LuLudora::gameWidth(), kTitleHeight, "GAME OVER !!!", "OpenSansBold",
                              40, CssColor::White));
    DisplayProperties = {{"y", kTitleTop}};
    // At y = -56 the title's box ends exactly at the top edge of the screen, so it is out of sight
    // before it drops to 8.
    HideProperties = {{"y", -kTitleHeight}};
    SetHideProperties();
}

UcGameOver::UcGameOver(Ludora::LuScene* scene, display::Sprite* layoutUi, Ludora::IPackAssets* asset)
    : UcaVx(scene), _packAsset(asset) {
    (void)layoutUi;
    ucaGmLabel = std::make_shared<UcaGmLabel>(scene);
    ucaScore = std::make_shared<UcaScore>(scene, asset);
    ucaContinu = std::make_shared<UcaContinu>(scene, asset);
    ucaBottomButton = std::make_shared<UcaBottomButton>(scene, asset);
    addLuChild(ucaGmLabel);
    addLuChild(ucaScore);
    addLuChild(ucaContinu);
    addLuChild(ucaBottomButton);
    // The target test keeps the same event from another object from being taken for the end of the
    // offer.
    ucaContinu->addEventListener(Ludora::LuUcAEvent::ON_DISSAPEAR_COMPLETE, [this](runtime::Event& e) {
        if (e.target() == ucaContinu.get()) OnOfferGone();
    });
    SetHideProperties();
}

void UcGameOver::SetAmbienceVolume(double factor) {
    // The factor applies to the saved volume, not to the one now playing, so repeated calls don't
    // add up: a saved 0.8 gives 0.4 at factor 0.5 and 0.8 again at factor 1.
    _packAsset->GetSfx(kAmbience)->setVolume(SavedVolumeAmb() * factor);
}

void UcGameOver::Appears(std::any) {
    TrackSceneView("GameOver");
    AdMobBanner::ShowBanner();
    SetAmbienceVolume(0.5);
    ucaGmLabel->Appears();
    ucaScore->Appears();
    if (!gameContinued()) {
        ucaContinu->Appears();
        // The count stays hidden beside the offer; refreshAnim makes it visible again.
        ucaScore->ucGiftBar().hideMissileGiftCounter();
    } else {
        // Puts the row back in its hidden place first, so that it comes in from there whatever
        // state it was left in.
        ucaBottomButton->SetHideProperties();
        ucaScore->ucGiftBar().refreshAnimDelay();
        ucaBottomButton->TweenAnimationDelayAppear = kRowDelaySecondGameOver;
        ucaBottomButton->Appears();
    }
    UcaVx::Appears();
}

void UcGameOver::Appears_OnComplete(std::any data) {
    AdMobIntestitialSwitch::PreloadInterstitial();
    UcaVx::Appears_OnComplete(std::move(data));
}

void UcGameOver::Dissapears(std::any) {
    SetAmbienceVolume(1);
    ucaGmLabel->Dissapears();
    ucaScore->Dissapears();
    UcaVx::Dissapears();
}

void UcGameOver::OnOfferGone() {
    // A used continue means the game goes on: its statistics, the gift test and the button row
    // wait for the next game over.
    if (gameContinued()) return;
    ucaScore->ucGiftBar().refreshAnim();
    ucaBottomButton->TweenAnimationDelayAppear = kRowDelayAfterOffer;
    ucaBottomButton->Appears();
}

}  // namespace Vx
