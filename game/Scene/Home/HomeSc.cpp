/*
 * Builds the home controls once in the constructor and afterwards lets events decide what is
 * visible. Start plays the title's launch, and the end of that animation brings in the home
 * buttons, the ribbon and the coin balance. From then on the opening and closing of the panels,
 * which come from the base class, hide these controls and bring them back. lastScreen is the
 * shared state: the option, statistics and gift reactions move whatever page it points to, so it
 * must name the page in front.
 */
#include "game/Scene/Home/HomeSc.h"

#include <pugixml.hpp>

#include "framework/Core/LuCamera.h"
#include "framework/Core/LuLudora.h"
#include "framework/Debug/LuConsole.h"
#include "framework/Debug/LuLogger.h"
#include "framework/Extension/Engine/LuSkeletal.h"
#include "framework/Extension/Uc/LuUcAEvent.h"
#include "framework/Helper/HlpGpu.h"
#include "game/Bll/Model/Player/Migration.h"
#include "game/Bll/Model/Player/Player.h"
#include "game/Com/Ui/Uc/Com/UcTpirseBig.h"
#include "game/Com/Ui/Uc/Debug/UcGameSimuDbg.h"
#include "game/Com/Ui/Uca/Gift/UcaGift.h"
#include "game/Com/Ui/Uca/Option/UcaOption.h"
#include "game/Com/Ui/Uca/Shop/UcaShop.h"
#include "game/Com/Ui/Uca/Stat/UcaStat.h"
#include "game/Dal/Com/OpAsyncIsConnected.h"
#include "game/Dal/GameBackend/GameBackendService.h"
#include "game/Global/GlobalProperties.h"
#include "game/Scene/Home/UcaButtonOption.h"
#include "game/Scene/Home/UcaHomeButton.h"
#include "game/Scene/Home/UcaModeSelector.h"
#include "platform/display/Engine.h"
#include "platform/services/Providers.h"

namespace Vx {
namespace {
// The same name finds the skeleton ("VxTitle_skeletonXml"), the texture atlas and the armature, so
// the assets have to be named alike.
constexpr std::string_view kTitle = "VxTitle";
constexpr double kTitleY = 72;
}  // namespace

// The title must come first, because PlaceAboveTitle inserts at index 1 and needs something at
// index 0. ListenToPanels must follow the creation of the level selector, which it dereferences.
HomeSc::HomeSc() : BaseGameSc(SceneContext{"Home", "", std::nullopt}) {
    BuildTitle();
    BuildCoinBalance();
    ucaHomeButton = std::make_shared<UcaHomeButton>(this, assetGame.get());
    PlaceAboveTitle(ucaHomeButton);
    lastScreen = ucaHomeButton;
    ucaButtonOption = std::make_shared<UcaButtonOption>(this, assetGame.get());
    PlaceAboveTitle(ucaButtonOption);
    ucaModeSelector = std::make_shared<UcaModeSelector>(this, assetGame.get());
    PlaceAboveTitle(ucaModeSelector);
    ListenToPanels();
    RegisterWithConsole();
}

HomeSc::~HomeSc() = default;

// A control inserted later lands below those inserted before it. The call order balance, home
// buttons, ribbon, selector therefore gives the reverse order from bottom to top, and a reordering
// of the calls would change which control covers which.
void HomeSc::PlaceAboveTitle(const std::shared_ptr<display::DisplayObject>& control) {
    addLuChild(control);
    layoutUi->addChildAt(control, 1);
}

void HomeSc::BuildTitle() {
    const auto skeleton = assetGame->GettXml(std::string(kTitle) + "_skeletonXml");
    armatureTitle =
        Ludora::LuSkeletal::CreateSkArmature(kTitle, assetGame->GetTextureAtlas(kTitle), *skeleton);
    addLuChild(armatureTitle);
    const auto shown = armatureTitle->display();
    layoutUi->addChildAt(shown, 0);
    // The title's origin is the middle of the word.
    shown->setPosition(Ludora::LuLudora::gameWidth() / 2.0, kTitleY);
    // Holds the title in "Stop" until Start switches it to "Launch".
    armatureTitle->gotoAndPlay("Stop");
}

void HomeSc::BuildCoinBalance() {
    // The balance is passed as a function that reads the profile at each call, so no copy of the
    // number can go stale.
    _ucTpirseBig = std::make_shared<UcTpirseBig>(
        *assetGame->GetTextureAtlas("UiCom"), GlobalProperties::player->objEvtDispatcher,
        [] { return GlobalProperties::player->playerSavData.current_NbCoins; });
    _ucTpirseBig->placeInCorner();
    // Like the other controls, it waits for the title's launch.
    _ucTpirseBig->setVisible(false);
    PlaceAboveTitle(_ucTpirseBig);
}

void HomeSc::ShowTitle(bool shown) {
    armatureTitle->display()->setVisible(shown);
}

void HomeSc::ShowCoinBalance(bool shown) {
    _ucTpirseBig->setVisible(shown);
}

// The reactions capture this, so each one is registered together with the scene's life token.
void HomeSc::ListenToPanels() {
    const std::weak_ptr<const void> alive = lifeToken();
    const auto on = [&](Ludora::LuUcA& panel, const char* type, std::function<void()> reaction) {
        panel.addEventListener(
            type, [reaction = std::move(reaction)](runtime::Event&) { reaction(); }, alive);
    };
    using Ludora::LuUcAEvent;
    on(*ucShop, LuUcAEvent::ON_APPEAR_START, [this] {
        ShowTitle(false);
        ucaButtonOption->Dissapears();
        ShowCoinBalance(false);
    });
    // The shop opens only from the home buttons, so its closing brings them back.
    on(*ucShop, LuUcAEvent::ON_DISSAPEAR_START, [this] {
        ShowTitle(true);
        ucaHomeButton->Appears();
        ucaButtonOption->Appears();
        ShowCoinBalance(true);
    });
    // The title is hidden after the page in front has started to leave: the level selector's
    // leaving shows the title again.
    on(*ucOption, LuUcAEvent::ON_APPEAR_START, [this] {
        // The ribbon is not sent away here, because UcaButtonOption::OnOption does that itself
        // right after it opens the panel.
        lastScreen->Dissapears();
        ShowTitle(false);
        ShowCoinBalance(false);
    });
    on(*ucaStat, LuUcAEvent::ON_APPEAR_START, [this] {
        lastScreen->Dissapears();
        ucaButtonOption->Dissapears();
        ShowTitle(false);
        ShowCoinBalance(false);
    });
    for (Ludora::LuUcA* panel :
         {static_cast<Ludora::LuUcA*>(ucOption.get()), static_cast<Ludora::LuUcA*>(ucaStat.get())})
        on(*panel, LuUcAEvent::ON_DISSAPEAR_START, [this] {
            // The title is shown before the page returns. When lastScreen is the level selector,
            // its appearing hides the title through the listener below, and showing the title
            // afterwards would undo that.
            ShowTitle(true);
            lastScreen->Appears();
            ucaButtonOption->Appears();
            ShowCoinBalance(true);
        });
    on(*ucaModeSelector, LuUcAEvent::ON_APPEAR_START, [this] { ShowTitle(false); });
    on(*ucaModeSelector, LuUcAEvent::ON_DISSAPEAR_START, [this] { ShowTitle(true); });
    // The gift panel's inner ribbon raises its own start events here too; by then the home buttons
    // have left, so only the panel's own opening hides anything.
    on(*ucGift, LuUcAEvent::ON_APPEAR_START, [this] {
        if (ucaHomeButton->stateType() != Ludora::LuUcAStateType::appeared) return;
        // The selector is switched off by its visibility flag, since its regular leaving would
        // show the title again.
        ucaModeSelector->setVisible(false);
        lastScreen->Dissapears();
        ucaButtonOption->Dissapears();
        ShowTitle(false);
    });
    on(*ucGift, LuUcAEvent::ON_DISSAPEAR_START, [this] {
        ShowTitle(true);
        ucaModeSelector->setVisible(true);
        lastScreen->Appears();
        ucaButtonOption->Appears();
    });
}

void HomeSc::RegisterWithConsole() {
    Ludora::LuConsole::sceneDebuged = this;
    Ludora::LuConsole::objectAttachedToJoystick = camera().get();
    // The hooks outlive the scene until the next scene registers its own.
    const std::weak_ptr<const void> alive = lifeToken();
    // The token is tested before this is used, so a hook called after the scene's end does
    // nothing.
    Ludora::LuConsole::function01 = [this, alive] {
        if (!alive.expired()) ucGameSimuDbg->setVisible(true);
    };
    Ludora::LuConsole::function02 = [this, alive] {
        if (!alive.expired()) ucGameSimuDbg->setVisible(false);
    };
    // The context-loss check: the context comes back at the next drain, before the next frame.
    Ludora::LuConsole::function03 = [] {
        // The driver info is traced before and after the drop so that the two states can be
        // compared in the console.
        Ludora::LuConsole::Trace(Ludora::HlpGpu::driverInfo());
        if (display::Engine* gpu = Ludora::LuLudora::gpu()) gpu->dropContext();
        Ludora::LuConsole::Trace(Ludora::HlpGpu::driverInfo());
    };
    // An empty function replaces whatever hook was set here before.
    Ludora::LuConsole::functionBack = [] {};
}

void HomeSc::Init() {
    BaseGameSc::Init();
    setColor(0xFFFFFF);
    sceneContext().viewName = "Home";
}

void HomeSc::Start() {
    SignIn();
    armatureTitle->gotoAndPlay("Launch");
    // Start may run again, and a second listener would make OnTitleLaunched run twice for one
    // launch.
    if (!_listensToTitle) {
        _listensToTitle = true;
        armatureTitle->display()->addEventListener(
            display::events::Complete, [this](runtime::Event&) { OnTitleLaunched(); }, lifeToken());
    }
    BaseGameSc::Start();
}

// A player already signed in goes straight to the migration sync. Otherwise a connectivity probe
// runs first and its success starts the login; without that success no login is tried from here.
void HomeSc::SignIn() {
    if (GameBackendService::IsLoged()) {
        Migration::MigrationServerBackendSync();
        return;
    }
    _opIsConnected = std::make_unique<OpAsyncIsConnected>();
    // The handler captures nothing, so it does not depend on the scene.
    _opIsConnected->succeeded.add([](const services::NoPayload&) { GameBackendService::LogIn(); });
    _opIsConnected->call();
}

void HomeSc::OnTitleLaunched() {
    ucaHomeButton->Appears();
    ucaButtonOption->Appears();
    ShowCoinBalance(true);
    ShowRatePrompt();
}

// The prompt is optional: a missing service or unmet conditions skip it, and a standard exception
// is logged here instead of reaching the title's event handler.
void HomeSc::ShowRatePrompt() {
    try {
        auto rate = services::supported(services::Providers::ratePrompt());
        if (rate && rate->conditionsMet()) rate->prompt(std::string(kRateTitle), std::string(kRateMessage));
    } catch (const std::exception& e) {
        Ludora::LuLogger::LogError(std::string("RatePrompt : ") + e.what(), this);
    }
}

void HomeSc::appearsStep1() {
    ShowTitle(true);
    ucaHomeButton->Appears();
    ucaButtonOption->Appears();
    // Panels opened from now on must move the home buttons and no longer the level selector.
    lastScreen = ucaHomeButton;
    ShowCoinBalance(true);
}

}  // namespace Vx
