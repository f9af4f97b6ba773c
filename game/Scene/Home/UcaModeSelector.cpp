/*
 * Lays out a page as wide as the screen, with a button for each level in a fixed table, and slides
 * it in and out sideways. Each button gets its shop row, a level name and a function that makes
 * the survival scene, so no such scene is built while the page is. Going back hides the page and
 * lets the home scene bring its first step on again.
 */
#include "game/Scene/Home/UcaModeSelector.h"

#include <numbers>

#include "framework/Core/LuLudora.h"
#include "game/Bll/Bll.h"
#include "game/Com/Ui/ControlTheme/ThemeTextures.h"
#include "game/Com/Ui/Uc/Com/InterfaceFeedback.h"
#include "game/Com/Ui/Uc/Com/UcTitleView.h"
#include "game/Global/GlobalProperties.h"
#include "game/Scene/Game/Survival/SurvivalSc.h"
#include "game/Scene/Home/HomeSc.h"
#include "platform/display/Quad.h"

namespace Vx {
namespace {
struct LevelRow {
    std::int64_t idShopItem;
    const char* level;
};
// Indexed side by side with levelButtons, so both must keep the same length and order.
constexpr LevelRow kLevels[] = {{51, "Fulmix"}, {52, "Twister"}, {53, "Space"}};
// Level buttons (their picture 176 wide, 64 right of the caption's left end) stand this far
// apart, the middle one on the screen's centre line.
constexpr double kLevelStep = 230, kLevelY = 190;
constexpr double kTitleY = 72, kBackScale = 0.8, kBackMargin = 8;

// Passed to the buttons as a function; a call makes a fresh scene for the level name it is given.
std::shared_ptr<Ludora::LuScene> survivalOf(const std::string& level) {
    return std::make_shared<SurvivalSc>(level);
}
}  // namespace

UcaModeSelector::UcaModeSelector(Ludora::LuScene* scene, Ludora::IPackAssets* asset)
    : LuUcA(scene), asset_(asset) {
    const double w = Ludora::LuLudora::gameWidth(), h = Ludora::LuLudora::gameHeight();
    const auto uiCom = asset->GetTextureAtlas("UiCom");
    auto screen = std::make_shared<display::Quad>(w, h, 0xFFFFFF);
    screen->setVisible(false);
    addChild(screen);

    // A quarter turn anticlockwise lays the picture above its origin, hence the drop by its size.
    btBack =
        std::make_shared<ButtonTexture>([this] { OnBack(); }, requireTexture(*uiCom, "Comp_Lu_ButtonBack"));
    btBack->setScale(kBackScale);
    btBack->setRotation(-std::numbers::pi / 2);
    // The height is the unscaled picture's, hence the factor: a picture 50 high gives y = 8 + 50 *
    // 0.8 = 48.
    btBack->setPosition(kBackMargin, kBackMargin + btBack->imBack->quadHeight() * kBackScale);
    addChild(btBack);

    auto title = std::make_shared<UcTitleView>("Select your Level :", *uiCom);
    title->setPosition((w - title->width()) / 2, kTitleY);
    addChild(title);

    const auto& shop = GlobalProperties::bll->dicoDataSet().dicoConfConfigShop;
    for (std::size_t i = 0; i < levelButtons.size(); ++i) {
        // The row is looked up by its id, so the shop table must hold 51, 52 and 53.
        const ShopItem& row = shop.at(Ludora::LuMapKey{kLevels[i].idShopItem});
        auto button = std::make_shared<UcBtLevelBuyable>(row, asset, survivalOf, kLevels[i].level);
        // On a screen 800 wide the centres fall at 170, 400 and 630. Half the locked picture's
        // width is then taken off to get the left edge.
        const double centre = w / 2 + (static_cast<double>(i) - 1) * kLevelStep;
        button->setPosition(centre - button->btLocked->width() / 2, kLevelY);
        addChild(button);
        levelButtons[i] = button;
    }

    DisplayProperties = {{"x", 0}, {"y", 0}};
    // One full screen width to the right, so the hidden page starts just past the edge.
    HideProperties = {{"x", w}, {"y", 0}};
    SetHideProperties();
}

void UcaModeSelector::Appears(std::any data) {
    TrackSceneView("ModeSelector");
    LuUcA::Appears(std::move(data));
}

void UcaModeSelector::OnBack() {
    Dissapears();
    if (auto* home = dynamic_cast<HomeSc*>(parentLuScene())) home->appearsStep1();
    PlayInterfaceSound(*asset_, InterfaceSound::Out);
}

}  // namespace Vx
