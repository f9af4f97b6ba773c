/*
 * Builds a row of three captioned buttons and the daily gift, and sends a press on to the screen
 * it opens. The row never holds those screens: it looks them up through its parent scene when a
 * button is pressed, so a press in a scene of another type still hides the row but opens nothing.
 * The base class moves the row between its two property sets, which must be filled before it is
 * first hidden.
 */
#include "game/Scene/Home/UcaHomeButton.h"

#include "game/Bll/Model/Player/Player.h"
#include "game/Com/Ui/ControlTheme/ThemeTextures.h"
#include "game/Com/Ui/Uc/Com/InterfaceFeedback.h"
#include "game/Com/Ui/Uca/Shop/UcaShop.h"
#include "game/Com/Ui/Uca/Stat/UcaStat.h"
#include "game/Dal/GameBackend/GameBackendService.h"
#include "game/Global/GlobalProperties.h"
#include "game/Scene/Home/HomeSc.h"
#include "game/Scene/Home/UcaModeSelector.h"

namespace Vx {
namespace {
// Button origins are their caption's top-left corner less the caption's height: pictures stand
// kStep apart, the Shop picture's centre at x = kShownX + 222.
constexpr double kStep = 130;
constexpr double kShownX = 150, kShownY = 175;
constexpr double kHiddenX = -650, kHiddenY = 155;
}  // namespace

UcaHomeButton::UcaHomeButton(Ludora::LuScene* scene, Ludora::IPackAssets* asset)
    : LuUcA(scene), asset_(asset) {
    const auto home = asset->GetTextureAtlas("UiHome");
    // The handler arrives as a member pointer and is called on this row through a raw this, so a
    // button must not be pressed once the row is gone.
    const auto button = [&](const char* texture, const char* caption, void (UcaHomeButton::*action)()) {
        auto b = std::make_shared<ButtonTextureTitle>([this, action] { (this->*action)(); },
                                                      requireTexture(*home, texture), caption);
        // Read before the button is added, so the count is its own index: 0, 130, then 260. The
        // gift follows at 3 * 130 = 390.
        b->setX(numChildren() * kStep);
        addChild(b);
        return b;
    };
    btPlay = button("Bt_Play", "Play", &UcaHomeButton::OnPlay);
    btShop = button("Bt_Shop", "Shop", &UcaHomeButton::OnShop);
    btStat = button("Bt_Stat", "Stat", &UcaHomeButton::OnStat);
    ucDailyGift = std::make_shared<UcDailyGift>(scene, asset);
    ucDailyGift->setX(3 * kStep);
    addChild(ucDailyGift);

    DisplayProperties = {{"x", kShownX}, {"y", kShownY}};
    HideProperties = {{"x", kHiddenX}, {"y", kHiddenY}};
    SetHideProperties();
}

void UcaHomeButton::Appears(std::any data) {
    TrackSceneView("Home");
    LuUcA::Appears(std::move(data));
}

void UcaHomeButton::OnPlay() {
    TrackSceneClick("Play");
    // Only a HomeSc has the selector. It is also recorded as the last screen.
    if (auto* home = dynamic_cast<HomeSc*>(parentLuScene())) {
        home->ucaModeSelector->Appears();
        home->lastScreen = home->ucaModeSelector;
    }
    Dissapears();
    PlayInterfaceSound(*asset_, InterfaceSound::In);
    if (GameBackendService::IsLoged()) GlobalProperties::player->manageAchivementUnlock();
}

void UcaHomeButton::OnShop() {
    TrackSceneClick("Shop");
    Dissapears();
    // The panel belongs to BaseGameSc, so this cast succeeds in more scenes than the one in
    // OnPlay.
    if (auto* world = dynamic_cast<BaseGameSc*>(parentLuScene())) world->ucShop->Appears();
    PlayInterfaceSound(*asset_, InterfaceSound::In);
}

void UcaHomeButton::OnStat() {
    TrackSceneClick("Stat");
    Dissapears();
    if (auto* world = dynamic_cast<BaseGameSc*>(parentLuScene())) world->ucaStat->Appears();
    PlayInterfaceSound(*asset_, InterfaceSound::In);
}

}  // namespace Vx
