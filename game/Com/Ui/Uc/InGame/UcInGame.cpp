/*
 * Assembles the in-game HUD: coins, hearts, wind, counters and touch pad on one inner sprite.
 * Construction creates the elements, then places them, since the hearts and counters are
 * positioned from the size of the wind disc. The HUD starts hidden through its alpha, and showing
 * or hiding it fades the whole group. Afterwards the class only passes calls on to the touch pad,
 * while the counters update themselves.
 */
#include "game/Com/Ui/Uc/InGame/UcInGame.h"

#include "framework/Helper/HlpDisplayObject.h"
#include "game/Com/Ui/Uc/InGame/UcCounters.h"
#include "game/Com/Ui/Uc/InGame/UcLife.h"
#include "game/Com/Ui/Uc/InGame/UcTouchPad.h"
#include "game/Com/Ui/Uc/InGame/UcWind.h"
#include "game/Scene/_Base/BaseGameSc.h"

namespace Vx {
namespace {
constexpr double kHeartsGap = 4;    // under the wind disc
constexpr double kCountersGap = 6;  // right of the wind disc
constexpr double kTimeTop = 14;     // below the top margin; the missiles follow on the next line
constexpr double kLineHeight = 22;
}  // namespace

// The HUD joins the layer here and not in its constructor, because the layer needs a shared_ptr to
// it and none exists until make_shared returns. With no layer the caller holds the only reference.
std::shared_ptr<UcInGame> UcInGame::Create(Ludora::IPackAssets* asset, Ludora::LuPhysic* luPhysicEnnemies,
                                           Ludora::SignalEmiter& actionPadEmiter,
                                           const std::shared_ptr<display::Sprite>& layout,
                                           const HeroPlane* plane, BaseGameSc* scene) {
    auto hud = std::make_shared<UcInGame>(asset, luPhysicEnnemies, actionPadEmiter, layout, plane, scene);
    if (layout) layout->addChild(hud);
    return hud;
}

UcInGame::UcInGame(Ludora::IPackAssets* asset, Ludora::LuPhysic* luPhysicEnnemies,
                   Ludora::SignalEmiter& actionPadEmiter, const std::shared_ptr<display::Sprite>& layout,
                   const HeroPlane* plane, BaseGameSc* scene)
    : LuUcA(scene),
      // Aliased without ownership: the layer holds the HUD, so owning it back would keep both alive.
      _layoutPlacement(std::shared_ptr<display::Sprite>{}, layout.get()),
      _gpuSprite(std::make_shared<Ludora::LuSprite>(scene)) {
    addChild(_gpuSprite);
    BuildCounters(*asset, plane, luPhysicEnnemies);
    // Added after the counters, so it is drawn over them where they meet.
    _ucTouchPad = std::make_shared<UcTouchPad>(asset, actionPadEmiter);
    _gpuSprite->addChild(_ucTouchPad);
    PlaceCounters();
    HideProperties = {{"alpha", 0}};
    DisplayProperties = {{"alpha", 1}};
    SetHideProperties();
    // Covers the children too: nothing in the HUD is a target for touches.
    setTouchable(false);
}

// Creates the elements without placing them. Those that take the scene go in through addLuChild;
// the wind display is built without one and is a plain child.
void UcInGame::BuildCounters(Ludora::IPackAssets& asset, const HeroPlane* plane,
                             Ludora::LuPhysic* luPhysicEnnemies) {
    // The cast holds because the constructor makes _gpuSprite as a LuSprite; that type must not
    // change there alone.
    auto& layer = static_cast<Ludora::LuSprite&>(*_gpuSprite);
    Ludora::LuScene* scene = parentLuScene();
    const display::TextureAtlas& uiInGame = *asset.GetTextureAtlas("UiInGame");
    _ucTpirseBigFrm = std::make_shared<UcTpirseBigFrm>(scene, *asset.GetTextureAtlas("UiCom"));
    layer.addLuChild(_ucTpirseBigFrm);
    _ucLife = std::make_shared<UcLife>(scene, uiInGame, plane);
    _ucLife->setMaxLife(6);  // placeholders until the first frame reads the plane
    _ucLife->setLife(3);
    layer.addLuChild(_ucLife);
    _ucWind = std::make_shared<UcWind>(uiInGame, luPhysicEnnemies);
    _ucWind->Redraw();
    layer.addChild(_ucWind);
    _ucTimeCount = std::make_shared<UcTimeCount>(scene);
    layer.addLuChild(_ucTimeCount);
    _ucMissileCount = std::make_shared<UcMissileCount>(scene);
    layer.addLuChild(_ucMissileCount);
    _ucWaveCount = std::make_shared<UcWaveCount>(scene);
    // Starts hidden but is still a child and still gets its place, so making it visible is enough
    // to show it.
    _ucWaveCount->setVisible(false);
    layer.addLuChild(_ucWaveCount);
}

// Coins go to the top right, everything else to the top left around the wind disc. Example: a disc
// of 60 by 60 puts the hearts at kMargin + 64 down and the counters at kMargin + 66 across, with
// the time at kMargin + 14 and the missiles at kMargin + 36 down.
void UcInGame::PlaceCounters() {
    // Scaled before it is aligned, because the right-hand alignment depends on the width on
    // screen.
    _ucTpirseBigFrm->setScale(kCoinCounterScale);
    Ludora::HlpDisplayObject::SetPositionOnScreen(*_ucTpirseBigFrm, "VAlignTop", kMargin, "HAlignRight",
                                                  kMargin);
    _ucWind->setPosition(kMargin, kMargin);
    // From the disc: the turning arrow may stand out of it.
    const display::Image& disc = _ucWind->disc();
    _ucLife->setPosition(kMargin, kMargin + disc.quadHeight() + kHeartsGap);
    const double countersX = kMargin + disc.quadWidth() + kCountersGap;
    _ucWaveCount->setPosition(countersX, kMargin);
    _ucTimeCount->setPosition(countersX, kMargin + kTimeTop);
    _ucMissileCount->setPosition(countersX, kMargin + kTimeTop + kLineHeight);
}

// Hides the pad alone; the counters stay visible.
void UcInGame::ucTouchPadNotVisible() {
    _ucTouchPad->setVisible(false);
}

void UcInGame::ucTouchPadVisible() {
    _ucTouchPad->setVisible(true);
}

// Passed on to the touch pad, which owns the animation; RemoveAnimSlowMow is its counterpart.
void UcInGame::SetAnimSlowMow() {
    _ucTouchPad->SetAnimSlowMow();
}

void UcInGame::RemoveAnimSlowMow() {
    _ucTouchPad->RemoveAnimSlowMow();
}

}  // namespace Vx
