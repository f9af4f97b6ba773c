/*
 * Lays out a ribbon along the bottom of the screen, with the buttons for outside pages on the left
 * and the options button on the right. The constructor gives the base class a shown and a hidden
 * position and starts in the hidden one, so the ribbon stays away until Appears is called. The
 * outside pages are opened through Guarded, while the options button opens the current scene's
 * panel and then sends the ribbon away.
 */
#include "game/Scene/Home/UcaButtonOption.h"

#include <string>

#include "framework/Core/LuLudora.h"
#include "game/Com/Ui/ControlTheme/ThemeTextures.h"
#include "game/Com/Ui/Uc/Com/InterfaceFeedback.h"
#include "game/Com/Ui/Uca/Option/UcaOption.h"
#include "game/Dal/Com/Guarded.h"
#include "game/Global/GlobalConf.h"
#include "game/Global/GlobalProperties.h"
#include "game/Scene/_Base/BaseGameSc.h"
#include "platform/display/Quad.h"
#include "platform/services/Providers.h"

namespace Vx {
namespace {
constexpr double kMargin = 8, kGap = 4, kStripHeight = 54;
// Shown, the strip's lowest 4 units stay below the screen's edge.
constexpr double kShownFromBottom = 50, kHiddenBelow = 10;

// The outside pages: each sends its click, then opens the page where the service exists.
void OpenTwitterProfile() {
    TrackSceneClick("TwitterPage");
    if (auto social = services::supported(services::Providers::socialNetwork()))
        social->presentTwitterProfile(std::string(GlobalConf::TWITTER_PAGE_NAME));
}
void OpenFacebookPage() {
    TrackSceneClick("FacebookPage");
    if (auto social = services::supported(services::Providers::socialNetwork()))
        social->presentFacebookPage(std::string(GlobalConf::FB_QUILLON_PAGE_ID));
}
void OpenRatingPage() {
    TrackSceneClick("RatePage");
    if (auto rate = services::supported(services::Providers::ratePrompt())) rate->openRatingPage();
}
}  // namespace

UcaButtonOption::UcaButtonOption(Ludora::LuScene* scene, Ludora::IPackAssets* asset)
    : LuUcA(scene), asset_(asset) {
    const double w = Ludora::LuLudora::gameWidth(), h = Ludora::LuLudora::gameHeight();
    auto strip = std::make_shared<display::Quad>(w, kStripHeight, 0xFFFFFF);
    strip->setVisible(false);
    strip->setTouchable(false);
    addChild(strip);

    const auto home = asset->GetTextureAtlas("UiHome");
    const auto button = [&](const char* texture, std::function<void()> action) {
        auto b = std::make_shared<ButtonTexture>(std::move(action), requireTexture(*home, texture));
        b->setScale(kButtonScale);
        addChild(b);
        return b;
    };
    const auto outside = [](const char* source, void (*open)()) {
        return [source, open] { Guarded(source, open); };
    };
    btTwitter = button("Bt_Ribbon_Twitter", outside("TwitterPage", &OpenTwitterProfile));
    btFacebook = button("Bt_Ribbon_Fb", outside("FacebookPage", &OpenFacebookPage));
    btRate = button("Bt_Ribbon_Rate", outside("RatePage", &OpenRatingPage));
    btOption = button("Bt_Option", [this] { OnOption(); });
    // Each position builds on the previous button's x and scaled width, so this order must be
    // kept. With buttons 40 wide the left group stands at 8, 52 and 96, and on a screen 800 wide
    // the options button stands at 752.
    btTwitter->setX(kMargin);
    btFacebook->setX(btTwitter->x() + btTwitter->width() + kGap);
    btRate->setX(btFacebook->x() + btFacebook->width() + kGap);
    btOption->setX(w - kMargin - btOption->width());

    // The two positions differ in y alone. At a height of 600 the shown ribbon starts at 550 and
    // the hidden one at 610, just outside the screen.
    DisplayProperties = {{"x", 0}, {"y", h - kShownFromBottom}};
    HideProperties = {{"x", 0}, {"y", h + kHiddenBelow}};
    SetHideProperties();
}

void UcaButtonOption::OnOption() {
    TrackSceneClick("Option");
    PlayInterfaceSound(*asset_, InterfaceSound::In);
    if (BaseGameSc* scene = GlobalProperties::currentBaseGameSc) scene->ucOption->Appears();
    // The ribbon has to leave by itself, as the home scene's reaction to the opening options does
    // not move it. That scene brings it back when the panel closes.
    Dissapears();
}

}  // namespace Vx
