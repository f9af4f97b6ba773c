// The home scene: its controls behind the title's launch, the sign-in, the rating prompt, the
// panels' reactions and the page in front.
#include "game/Scene/Home/HomeSc.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <filesystem>

#include "framework/Debug/DebugConsole.h"
#include "framework/Debug/LuConsole.h"
#include "framework/Helper/HlpGpu.h"
#include "game/Bll/Model/Player/PlayerSavData.h"
#include "game/Com/Ui/Uc/Com/UcTpirseBig.h"
#include "game/Com/Ui/Uc/GameOver/UcGameOver.h"
#include "game/Com/Ui/Uca/Option/UcaOption.h"
#include "game/Com/Ui/Uca/Shop/UcaShop.h"
#include "game/Com/Ui/Uca/Stat/UcaStat.h"
#include "game/Dal/Com/OpAsyncIsConnected.h"
#include "game/Dal/GameBackend/GameBackendService.h"
#include "platform/display/RenderToImage.h"
#include "platform/runtime/HttpClient.h"
#include "platform/runtime/MainQueue.h"
#include "tests/game/Scene/Home/HomeFixture.h"
#include "tests/platform/display/Headless.h"
#include "tests/platform/runtime/LocalHttpServer.h"

namespace {

using Ludora::LuUcAStateType;

// Drives a whole home scene through the headless world: a test sets the profile and the service
// fakes, enters the scene, runs frames past the title, then taps controls or calls panels
// directly. Results are read from the states of the buttons, ribbon and selector, from the
// visibility of title and coins, and from the calls the fakes recorded. Set-up has to come before
// the scene is entered, since sign-in and the rating prompt follow from its start. Tests that loop
// over cases put an empty scene in place after each one, so that the next starts with a home of
// its own.
class HomeScTest : public test::HomeTest {
  protected:
    bool titleShown() const { return home->armatureTitle->display()->visible(); }
    bool coinsShown() const { return home->_ucTpirseBig->visible(); }
    // The state is handed out as an int so that it compares directly with the LuUcAStateType
    // values in the tables below.
    int buttons() const { return home->ucaHomeButton->stateType(); }
    int ribbon() const { return home->ucaButtonOption->stateType(); }
    int selector() const { return home->ucaModeSelector->stateType(); }
};

TEST_F(HomeScTest, NothingShowsOrTakesATapUntilTheTitleHasLaunched) {
    makeHome();
    enterHome();
    EXPECT_EQ(home->luSceneState(), Ludora::EnumLuSceneState::UPDATE);
    EXPECT_EQ(home->color(), 0xFFFFFFu);
    EXPECT_EQ(home->sceneContext().viewName, "Home");
    EXPECT_EQ(home->lastScreen, home->ucaHomeButton);
    // Ten frames short of the 120 that the title takes, so everything but the title must still be
    // hidden.
    frames(110);
    EXPECT_TRUE(titleShown());
    for (int state : {buttons(), ribbon(), selector()}) EXPECT_EQ(state, LuUcAStateType::dissapeared);
    EXPECT_FALSE(home->ucaHomeButton->visible());
    EXPECT_FALSE(coinsShown());
    tapAt(242, 219);  // where Play will be
    // A tap that reached Play would have started the selector, as it does once the launch is over.
    EXPECT_EQ(selector(), LuUcAStateType::dissapeared);
    EXPECT_TRUE(sent().empty());

    frames(10);  // the title's 2 s are over: the buttons and the ribbon slide in
    EXPECT_EQ(buttons(), LuUcAStateType::appears);
    EXPECT_EQ(ribbon(), LuUcAStateType::appears);
    // While the buttons slide they are visible but take no touch; that comes with the appeared
    // state, 20 frames later.
    EXPECT_FALSE(home->ucaHomeButton->touchable());
    EXPECT_TRUE(coinsShown());
    // The page view is sent when the title ends, not when the scene is entered, and it is the one
    // line sent so far.
    EXPECT_EQ(sent(), std::vector<std::string>{"view Home>Home"});
    frames(20);
    EXPECT_EQ(buttons(), LuUcAStateType::appeared);
    EXPECT_EQ(ribbon(), LuUcAStateType::appeared);
    EXPECT_EQ(selector(), LuUcAStateType::dissapeared);
    EXPECT_TRUE(home->ucaHomeButton->touchable());
}

TEST_F(HomeScTest, TheLayerHoldsTheControlsBetweenTheTitleAndThePanels) {
    makeHome();
    // The home is built but not entered here: the order is already fixed by construction. The
    // selector's parent is the layer that holds them all.
    auto& ui = *home->ucaModeSelector->parent();
    const std::vector<display::DisplayObject*> expected = {home->armatureTitle->display().get(),
                                                           home->ucaModeSelector.get(),
                                                           home->ucaButtonOption.get(),
                                                           home->ucaHomeButton.get(),
                                                           home->_ucTpirseBig.get(),
                                                           home->ucGameOver.get()};
    // The child index is the drawing order, so a later entry covers an earlier one. The coin
    // balance, for example, lies over the buttons but under the game over panel.
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(ui.getChildAt(i), expected[i]) << i;
    EXPECT_DOUBLE_EQ(home->_ucTpirseBig->scaleX(), 0.65);
    // Leaves a margin of about 10 to the right edge of the 800 wide stage, after the scaling to
    // 0.65.
    EXPECT_NEAR(home->_ucTpirseBig->getBounds(nullptr).right(), 790, 1);
}

TEST_F(HomeScTest, TheRatingPromptIsConsideredOnceWhenTheTitleHasLaunched) {
    struct Case {
        bool supported, conditions;
        std::string failure;
        std::vector<std::string> prompts;
        bool errorLogged;
    };
    // A prompt needs both support and met conditions. The last case has both, but the prompt
    // throws, which must end in a log line and not stop the home screen.
    const Case cases[] = {
        {true, true, "", {"prompt Rate Volantrix / Please rate Volantrix if you like it :)"}, false},
        {true, false, "", {}, false},
        {false, true, "", {}, false},
        {true, true, "no store", {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.failure + (c.supported ? " supported" : " unsupported"));
        rate->supportedFlag = c.supported;
        rate->conditions = c.conditions;
        rate->failure = c.failure;
        rate->calls.clear();
        // The trace is searched as a whole, so lines of an earlier case must not be found in this
        // one.
        harness->trace.clear();
        makeHome();
        enterHome();
        // One frame before the title's 2 s are over: 119 of 120.
        frames(119);
        EXPECT_TRUE(rate->calls.empty());
        // Runs far past the end of the title, so a prompt repeated on later frames would show up
        // as a second call.
        frames(200);
        EXPECT_EQ(rate->calls, c.prompts);
        EXPECT_EQ(traced("RatePrompt : no store"), c.errorLogged);
        EXPECT_EQ(buttons(), LuUcAStateType::appeared);  // the home screen goes on
        Ludora::LuLudora::setScene(std::make_shared<Ludora::LuScene>());
    }
}

// Answers for the probe of each home scene's start come through the main-thread queue.
template <class Done>
void waitForAnswers(Done done) {
    // Gives up after 500 rounds without failing by itself; the expectations after the call then
    // report what did not arrive. Draining is needed because the answer takes effect only when its
    // queued work runs on this thread.
    for (int i = 0; i < 500 && !done(); ++i) {
        runtime::HttpClient::shared().waitForActivity(10);
        runtime::MainQueue::drain();
    }
}

TEST_F(HomeScTest, SignedOutItSignsInOnceWhenOnlineSignedInItSyncsTheMigratedBest) {
    testhttp::LocalHttpServer server;
    auto games = std::make_shared<fakes::PlayGames>();
    services::Providers::install(games);
    Vx::GameBackendService::Create("GooglePlay");
    Vx::GameBackendService::Init({{"Survival_Twister", "LT"}, {"Survival_Global", "LG"}}, {});
    struct Case {
        bool signedIn, online;
        std::vector<std::string> calls;
    };
    // Signed out, the connection probe decides: online leads to one sign-in, offline to nothing.
    // Signed in, the best score of 900 is sent to the level's board LT and to the global board LG.
    const Case cases[] = {
        {false, true, {"signIn"}},
        {false, false, {}},
        {true, true, {"score LT 900", "score LG 900"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.signedIn ? "signed in" : "signed out") +
                     (c.online ? " online" : " offline"));
        // The address is set before the scene starts, as its start is what sends the probe.
        Vx::OpAsyncIsConnected::ProbeUrl() = c.online ? server.url("/ok") : fakes::kUnreachableProbeUrl;
        games->signedInFlag = c.signedIn;
        games->calls.clear();
        makeHome();
        auto& p = profile();
        p.Migration_isMigratedBackup = true;
        p.Migration_lastMigratedBackupVersion = Vx::PlayerSavData::kVersion;
        // Marks the migrated scores as not yet sent. The flag turns true in the signed-in case and
        // stays false in the others.
        p.Migration_SyncServerDataIsDone = false;
        p.dicLevelData["Survival_Twister"].BestPartyPlayed_Score = 900;
        enterHome();
        frames(1);
        // Either there is no probe at all, as when signed in, or it has finished. Testing for null
        // first keeps the second half from touching a missing operation.
        waitForAnswers([&] { return !home->_opIsConnected || !home->_opIsConnected->isRunning(); });
        // The probe belongs to the signed-out path, online or offline; a signed-in player starts
        // none.
        EXPECT_EQ(home->_opIsConnected == nullptr, c.signedIn);
        EXPECT_EQ(games->calls, c.calls);
        EXPECT_EQ(p.Migration_SyncServerDataIsDone, c.signedIn);
        Ludora::LuLudora::setScene(std::make_shared<Ludora::LuScene>());
    }
}

// What each panel's opening and closing leaves on the home screen.
struct Look {
    // The title and coins are plainly shown or hidden, while the buttons and ribbon carry a slide
    // state, so that a control stopped halfway does not count as back.
    bool title, coins;
    int buttons, ribbon;
};

TEST_F(HomeScTest, ThePanelsHideAndBringBackTheHomeControls) {
    using S = LuUcAStateType;
    struct Case {
        const char* opener;
        Look opened, closed;
    };
    // Each row gives the home screen with the panel open and after it closed. Every panel must
    // bring back the same full screen.
    const Case cases[] = {
        {"Shop", {false, false, S::dissapeared, S::dissapeared}, {true, true, S::appeared, S::appeared}},
        {"Option", {false, false, S::dissapeared, S::dissapeared}, {true, true, S::appeared, S::appeared}},
        {"Stat", {false, false, S::dissapeared, S::dissapeared}, {true, true, S::appeared, S::appeared}},
        // The gift leaves the coin balance alone.
        {"Gift", {false, true, S::dissapeared, S::dissapeared}, {true, true, S::appeared, S::appeared}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.opener);
        // A new home is needed for each case: launch() reuses the one it finds and makes its own
        // only when there is none.
        makeHome();
        launch();
        // Built inside the loop because the raw pointers belong to this case's home and would
        // dangle after the next makeHome().
        const std::map<std::string, std::pair<display::DisplayObject*, Ludora::LuUcA*>> openers = {
            {"Shop", {home->ucaHomeButton->btShop.get(), home->ucShop.get()}},
            {"Option", {home->ucaButtonOption->btOption.get(), home->ucOption.get()}},
            {"Stat", {home->ucaHomeButton->btStat.get(), home->ucaStat.get()}},
            {"Gift", {home->ucaHomeButton->ucDailyGift->btGift.get(), home->ucGift.get()}}};
        const auto [opener, panel] = openers.at(c.opener);
        const auto look = [&] { return Look{titleShown(), coinsShown(), buttons(), ribbon()}; };
        const auto same = [](const Look& a, const Look& b) {
            return a.title == b.title && a.coins == b.coins && a.buttons == b.buttons && a.ribbon == b.ribbon;
        };
        tap(*opener);
        frames(30);
        // Makes sure that the tap reached its opener, so that hidden controls are the work of the
        // right panel.
        EXPECT_EQ(panel->stateType(), S::appeared);
        EXPECT_TRUE(same(look(), c.opened)) << "opened";
        panel->Dissapears();
        frames(30);
        EXPECT_TRUE(same(look(), c.closed)) << "closed";
        // Play was not tapped, so closing a panel must bring back the buttons and not the level
        // selector.
        EXPECT_EQ(selector(), S::dissapeared);
        Ludora::LuLudora::setScene(std::make_shared<Ludora::LuScene>());
    }
}

TEST_F(HomeScTest, AfterPlayThePanelsHideAndBringBackTheLevelSelectorUntilBack) {
    using S = LuUcAStateType;
    launch();
    tap(*home->ucaHomeButton->btPlay);
    frames(30);
    // lastScreen holds the page that a closing panel returns to; Play moves it from the home
    // buttons to the selector.
    EXPECT_EQ(home->lastScreen, home->ucaModeSelector);
    EXPECT_EQ(selector(), S::appeared);
    EXPECT_FALSE(titleShown());

    struct Step {
        const char* name;
        std::function<void()> act;
        int selector, buttons, ribbon;
        bool title;
    };
    // The steps build on each other in one home, so their order matters. Closing the options
    // brings back the selector before the back tap, and the buttons and title after it, though the
    // call is the same.
    const Step steps[] = {
        {"options open", [&] { tap(*home->ucaButtonOption->btOption); }, S::dissapeared, S::dissapeared,
         S::dissapeared, false},
        {"options close", [&] { home->ucOption->Dissapears(); }, S::appeared, S::dissapeared, S::appeared,
         false},
        {"statistics open", [&] { home->ucaStat->Appears(); }, S::dissapeared, S::dissapeared, S::dissapeared,
         false},
        {"statistics close", [&] { home->ucaStat->Dissapears(); }, S::appeared, S::dissapeared, S::appeared,
         false},
        {"back", [&] { tap(*home->ucaModeSelector->btBack); }, S::dissapeared, S::appeared, S::appeared,
         true},
        {"options after back", [&] { tap(*home->ucaButtonOption->btOption); }, S::dissapeared, S::dissapeared,
         S::dissapeared, false},
        {"closed after back", [&] { home->ucOption->Dissapears(); }, S::dissapeared, S::appeared, S::appeared,
         true},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        s.act();
        // Thirty frames let the leaving and the arriving slides finish before the states are
        // compared.
        frames(30);
        EXPECT_EQ(selector(), s.selector);
        EXPECT_EQ(buttons(), s.buttons);
        EXPECT_EQ(ribbon(), s.ribbon);
        EXPECT_EQ(titleShown(), s.title);
    }
    EXPECT_EQ(home->lastScreen, home->ucaHomeButton);
}

TEST_F(HomeScTest, TheGiftReactsToItsOwnOpeningOnlyWhileTheHomeButtonsAreIn) {
    launch();
    // The gift panel's ribbon: an animated component inside it whose events bubble through it.
    auto inner = std::make_shared<Ludora::LuUcA>(home.get());
    inner->SetHideProperties();
    home->ucGift->addChild(inner);
    // The inner component fades between alpha 0 and 1, so its appearing raises events without
    // moving anything.
    inner->HideProperties = {{"alpha", 0}};
    inner->DisplayProperties = {{"alpha", 1}};
    inner->SetHideProperties();

    home->ucGift->Appears();
    frames(30);
    EXPECT_FALSE(titleShown());
    EXPECT_FALSE(home->ucaModeSelector->visible());
    // The event passes through the gift panel and could be taken for the panel's own opening; the
    // title and buttons must stay as they were.
    inner->Appears();  // the box opens: the home buttons have left, nothing changes
    frames(30);
    EXPECT_FALSE(titleShown());
    EXPECT_EQ(buttons(), LuUcAStateType::dissapeared);

    home->ucGift->Dissapears();
    frames(30);
    EXPECT_TRUE(titleShown());
    EXPECT_EQ(buttons(), LuUcAStateType::appeared);
    // Made visible again, the selector stays at its hidden place off the right edge.
    EXPECT_TRUE(home->ucaModeSelector->visible());
    // The stage is 800 wide, so a selector whose left edge is at 800 is visible by its flag but
    // shows no pixel.
    EXPECT_DOUBLE_EQ(home->ucaModeSelector->x(), 800);
}

}  // namespace

namespace {

// The stage as the player sees it, saved beside the contact sheets.
SDL_Surface* shoot(const char* file) {
    auto& stage = Ludora::LuLudora::gpu()->stage();
    // The white background is the home scene's own colour, so areas that nothing covers look as
    // they do in the game.
    SDL_Surface* shot = display::renderToSurface(stage, 800, 450, 1, 0xFFFFFF);
    // Saving needs the folder; creating one that already exists does no harm.
    std::filesystem::create_directories(VX_CONTACT_DIR);
    display::savePng(shot, std::filesystem::path(VX_CONTACT_DIR) / file);
    // The caller owns the surface and has to release it with SDL_FreeSurface.
    return shot;
}

bool greenish(std::uint32_t rgba) {
    // Red is in the top byte, then green, blue and alpha. 0x40C040FF gives 64, 192, 64 and passes,
    // as 192 is above 124; the grey 0x808080FF fails, as 128 is not above 188.
    const int r = rgba >> 24, g = (rgba >> 16) & 0xFF, b = (rgba >> 8) & 0xFF;
    return g > r + 60 && g > b + 60;
}

TEST_F(HomeScTest, RendersTheHomeScreenThenTheLevelPage) {
    profile().current_NbCoins = 420;
    // A gift taken one hour ago puts the daily gift into its waiting look, with 23 hours to run.
    profile().session->lastDailyGiftDate = Ludora::LuDate{now - 3600000};
    auto ads = std::make_shared<fakes::Ads>();
    // The fake must be in place before the launch, as the scene's controls listen to the service
    // installed at that time.
    services::Providers::install(ads);
    launch();
    // A loaded interstitial adds the free gift to the waiting look, so the picture shows both.
    ads->raise(services::ad_events::ReceivedAd, services::AdKind::Interstitial);
    frames(1);
    SDL_Surface* shot = shoot("HomeScreen.png");
    const display::Rectangle play = home->ucaHomeButton->btPlay->imBack->getBounds(nullptr);
    // Samples the button 12 in from its left edge at half its height, away from the middle.
    EXPECT_TRUE(greenish(
        display::pixelAt(shot, static_cast<int>(play.x + 12), static_cast<int>(play.y + play.height / 2))));
    SDL_FreeSurface(shot);

    tap(*home->ucaHomeButton->btPlay);
    frames(30);
    shot = shoot("LevelSelector.png");
    // The Fulmix picture is owned: its blue sea, not the grey of a locked level.
    const display::Rectangle fulmix =
        home->ucaModeSelector->levelButtons[0]->btOwned->imBack->getBounds(nullptr);
    const std::uint32_t sea = display::pixelAt(shot, static_cast<int>(fulmix.x + fulmix.width / 2),
                                               static_cast<int>(fulmix.bottom() - 30));
    // Compares blue with red. A grey has equal channels and so cannot pass the margin of 60.
    EXPECT_GT((sea >> 8) & 0xFF, ((sea >> 24) & 0xFF) + 60);
    SDL_FreeSurface(shot);
}

}  // namespace

namespace {

// The debug build's home screen drawn by the engine into a surface whose renderer can be made again.
class HomeScConsoleTest : public test::HomeTest {
  protected:
    void SetUp() override {
        HomeTest::SetUp();
        // The old harness has to end before the new one is built; assigning alone would construct
        // the second while the first is still alive.
        harness.reset();
        const auto fit = Ludora::EnumLudoraScaleMode::FITED_AND_CENTERED_MAINTAIN_ASPECT_RATIO;
        harness =
            std::make_unique<test::Harness>(800, 450, 800, 450, fit, true, 60, Ludora::EnumDebugMode::LUDORA);
        // The host takes the harness's native side and is put in place before ready() is called.
        host = std::make_unique<display::testing::SurfaceHost>(harness->native, 800, 450);
        harness->ready();
    }
    std::vector<std::string> consoleLines() const {
        std::vector<std::string> out;
        for (const auto& line : harness->trace)
            if (line.rfind("[Ludora] ", 0) == 0) out.push_back(line.substr(9));
        return out;
    }
    // Outlives the engine, which the fixture's tear-down ends.
    std::unique_ptr<display::testing::SurfaceHost> host;
};

TEST_F(HomeScConsoleTest, HookThreeDropsTheContextAndTheHomeScreenComesBackAsItWas) {
    launch();
    display::Engine& gpu = *Ludora::LuLudora::gpu();
    gpu.render();
    const std::vector<std::uint32_t> before = host->pixels();
    // Drops the lines of the launch, so that the comparison below sees what the hook writes and
    // nothing else.
    harness->trace.clear();

    Ludora::LuConsole::debugConsole()->function03();
    EXPECT_EQ(consoleLines(), (std::vector<std::string>{"SDL renderer software", "Disposed"}));
    EXPECT_EQ(host->resets, 1);
    // The game's loop drains its queue before the next frame: the context is back for it.
    runtime::MainQueue::drain();
    EXPECT_EQ(Ludora::HlpGpu::driverInfo(), "SDL renderer software");
    // Fills the surface with magenta, so that the old picture left standing could not pass for a
    // new one.
    host->paint(0xFF00FF);
    gpu.render();
    // No frames are run between the two renders, so nothing has moved and the pictures must agree
    // in every pixel.
    EXPECT_EQ(display::testing::differing(host->pixels(), before), 0);
    EXPECT_EQ(Ludora::LuLudora::scene(), home.get());
}

}  // namespace
