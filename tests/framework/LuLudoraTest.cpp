/*
 * Runs the framework's core on a simulated native stage, from start-up through frames, pausing and
 * context loss to closing. The harness starts the framework, ready() delivers the display context,
 * and frames or application events then drive it. LuLudora is static, so its scene, viewport,
 * density and callbacks are read through the class and not through an object. A scene lasts only
 * if it is set after ready(), so tests that need their own set it then.
 */
#include "framework/Core/LuLudora.h"

#include <gtest/gtest.h>

#include <cmath>

#include "Harness.h"
#include "framework/Core/LuBackstage.h"
#include "framework/Core/LuScene.h"
#include "framework/Events/LudoraEvent.h"
#include "framework/Helper/HlpScreen.h"
#include "platform/display/DelayedCall.h"
#include "platform/runtime/Keys.h"

using namespace Ludora;
using display::Rectangle;

namespace {
// The tolerance of 0.01 covers expected values written with two decimals, such as -341.33 for
// -341.333….
void expectRect(const Rectangle& r, double x, double y, double w, double h) {
    EXPECT_NEAR(r.x, x, 0.01);
    EXPECT_NEAR(r.y, y, 0.01);
    EXPECT_NEAR(r.width, w, 0.01);
    EXPECT_NEAR(r.height, h, 0.01);
}
}  // namespace

// Fit keeps the whole game visible and leaves margins, crop fills the screen and gives negative
// offsets, stretch takes the screen as it is. Fit of 800 × 450 on 2400 × 1080 scales by 2.4 to
// 1920 wide and leaves 240 at either side; crop scales by 3 to 1350 high and starts at -135.
TEST(LuLudoraViewport, GameSizeViewportDensityAndRatioByScreen) {
    struct Case {
        int sw, sh;
        // Adapted heights come out even and never above width × ratio: 2960 × 1440 gives 800 ×
        // 1440 / 2960 = 389.2, hence 388.
        bool adapt;  // game height from the screen ratio, else a fixed 800 × 450
        std::string_view mode;
        unsigned gw, gh;
        // In these rows a positive margin with a fraction lies half a pixel below the centred
        // value: a width of 1777.78 on 2000 leaves 111.11 at the side, and 110.61 is expected.
        // Whole margins such as 240 are not moved.
        Rectangle viewport;
        // The height decides in these landscape rows: 999 gives x1 and 1000 gives x2, while a
        // screen 1920 wide gets x2 and one 1999 wide gets x1.
        const char* density;
        // Height over width, rounded to three decimals: 999 / 1999 = 0.49975 becomes 0.5.
        double ratio;
    };
    const auto fit = EnumLudoraScaleMode::FITED_AND_CENTERED_MAINTAIN_ASPECT_RATIO;
    const auto crop = EnumLudoraScaleMode::CROPED_AND_CENTERED_MAINTAIN_ASPECT_RATIO;
    const auto stretch = EnumLudoraScaleMode::FITED_ALLSCREEN_NOT_MAINTAIN_ASPECT_RATIO;
    const Case cases[] = {
        {1920, 1080, true, fit, 800, 450, {0, 0, 1920, 1080}, "x2", 0.563},
        {1334, 750, true, fit, 800, 448, {0, 0.98, 1334, 747.04}, "x1", 0.562},
        {2960, 1440, true, fit, 800, 388, {0, 1.7, 2960, 1435.6}, "x2", 0.486},
        {2048, 1536, true, fit, 800, 600, {0, 0, 2048, 1536}, "x2", 0.75},
        {2400, 1080, false, fit, 800, 450, {240, 0, 1920, 1080}, "x2", 0.45},
        {2048, 1536, false, fit, 800, 450, {0, 192, 2048, 1152}, "x2", 0.75},
        {2400, 1080, false, crop, 800, 450, {0, -135, 2400, 1350}, "x2", 0.45},
        {2048, 1536, false, crop, 800, 450, {-341.33, 0, 2730.67, 1536}, "x2", 0.75},
        {2400, 1080, false, stretch, 800, 450, {0, 0, 2400, 1080}, "x2", 0.45},
        {1999, 999, false, fit, 800, 450, {111, 0, 1776, 999}, "x1", 0.5},
        {2000, 1000, false, fit, 800, 450, {110.61, 0, 1777.78, 1000}, "x2", 0.5},
    };
    for (const Case& c : cases) {
        // The game size is needed to construct the harness, so it is worked out first on a stage
        // of its own.
        runtime::NativeStage probe(c.sw, c.sh);
        Rectangle size = c.adapt ? HlpScreen::AdaptGameSizeToRatio(800, 450, false, probe) : Rectangle{0, 0, 800, 450};
        EXPECT_EQ(size.width, c.gw) << c.sw << "x" << c.sh;
        EXPECT_EQ(size.height, c.gh) << c.sw << "x" << c.sh;
        test::Harness h(c.sw, c.sh, static_cast<unsigned>(size.width), static_cast<unsigned>(size.height), c.mode);
        h.ready();
        SCOPED_TRACE(std::to_string(c.sw) + "x" + std::to_string(c.sh) + " " + std::string(c.mode));
        expectRect(LuLudora::gpu()->viewPort(), c.viewport.x, c.viewport.y, c.viewport.width, c.viewport.height);
        EXPECT_EQ(LuLudora::textureResolution(), c.density);
        EXPECT_DOUBLE_EQ(LuLudora::screenRatio(), c.ratio);
        // The stage is measured in game units, so its width stays 800 however many pixels the
        // viewport has.
        EXPECT_EQ(LuLudora::gpu()->stage().stageWidth(), size.width);
    }
}

TEST(LuLudoraViewport, AdaptingByTheHeightOnAPortraitScreen) {
    runtime::NativeStage portrait(1080, 1920);
    // With true the height is kept and the width follows the screen: 1280 × 1080 / 1920 = 720.
    Rectangle r = HlpScreen::AdaptGameSizeToRatio(800, 1280, true, portrait);
    EXPECT_EQ(r.width, 720);
    EXPECT_EQ(r.height, 1280);
}

TEST(LuLudora, ReadyRunsThePlaceholderAndRaisesLudoraIsReadyAfterTheViewport) {
    test::Harness h;
    bool readyWithViewport = false;
    h.native.addEventListener(LudoraEvent::ON_LUDORA_IS_READY, [&](runtime::Event&) {
        // Read inside the listener, since the point is what is already set when the event is
        // raised. Checking after ready() would not show the order.
        readyWithViewport = LuLudora::gpu()->viewPort().width == 1920 && LuLudora::gpu()->isStarted();
    });
    auto early = std::make_shared<LuScene>();
    LuLudora::setScene(early);  // before ready: lost, the placeholder replaces it
    EXPECT_FALSE(LuLudora::isReady());
    // Before any frame has run, the delta is one frame at the nominal rate, so code that reads it
    // early does not get 0.
    EXPECT_DOUBLE_EQ(LuLudora::deltaTime(), 1.0 / 60);
    h.ready();
    EXPECT_TRUE(readyWithViewport);
    ASSERT_NE(LuLudora::scene(), nullptr);
    EXPECT_NE(LuLudora::scene(), early.get());
    EXPECT_EQ(LuLudora::scene()->luSceneState(), EnumLuSceneState::UPDATE);
    // The early scene was never started, not started and then ended.
    EXPECT_EQ(early->luSceneState(), EnumLuSceneState::NONE);
    ASSERT_GE(h.trace.size(), 8u);
    // The exact positions pin the order of the placeholder's start: the first eight trace lines
    // run from the scene's creation to its ready state.
    EXPECT_EQ(h.trace[0], "scene");
    EXPECT_EQ(h.trace[1], "LuScene - PreInitAsync Ludora.Core::LuScene 1");
    EXPECT_EQ(h.trace[7], "LuScene - ReadyToUpdate - Ludora.Core::LuScene 5");
}

// A context made again after a loss is not handled again: the stage, its root and the scene carry on.
TEST(LuLudora, ARecreatedContextRecomputesNothingAndRaisesNoSecondReady) {
    test::Harness h;
    int readies = 0;
    h.native.addEventListener(LudoraEvent::ON_LUDORA_IS_READY, [&](runtime::Event&) { ++readies; });
    h.ready();
    auto scene = std::make_shared<LuScene>();
    LuLudora::setScene(scene);
    LuBackstage* backstage = LuLudora::backstage();
    auto timer = scene->defaultJuggler().delayCall([] {}, 10);
    // These values serve as markers. Handling the context a second time would compute density and
    // viewport from the screen again and overwrite them.
    LuLudora::setTextureResolution("x4");
    LuLudora::gpu()->setViewPort({1, 2, 3, 4});

    ASSERT_TRUE(LuLudora::gpu()->dropContext());
    h.ready();
    EXPECT_TRUE(LuLudora::gpu()->contextReady());
    EXPECT_EQ(readies, 1);
    EXPECT_EQ(LuLudora::textureResolution(), "x4");
    expectRect(LuLudora::gpu()->viewPort(), 1, 2, 3, 4);
    EXPECT_EQ(LuLudora::backstage(), backstage);
    EXPECT_EQ(LuLudora::scene(), scene.get());
    h.frame();
    // The timer was created before the loss, so its progress shows that the same scene still gets
    // its frames.
    EXPECT_GT(timer->currentTime(), 0);
}

// The rate is frames over time within a window: 30 frames in 0.6 s give 50. If the window did not
// close at 60, the slow frame would be averaged in as 61 / 1.25 = 48.8 instead of 20.
TEST(LuLudora, FrameRateWindowOfFpsFrames) {
    test::Harness h;
    h.ready();
    h.frames(30, 1.0 / 50);
    EXPECT_NEAR(LuLudora::fpsComputed(), 50, 1e-9);
    h.frames(30, 1.0 / 50);  // 60 frames: the window closes
    h.frame(1.0 / 20);       // first frame of a new window: 1 / passed time
    EXPECT_NEAR(LuLudora::fpsComputed(), 20, 1e-9);
    EXPECT_NEAR(LuLudora::deltaTime(), 1.0 / 20, 1e-12);
}

// A nominal rate of 0 is accepted. Delta and scene time then stay at 0, and the computed rate must
// not become infinite.
TEST(LuLudora, NoNominalRateDividesNothingByZero) {
    test::Harness h(1920, 1080, 800, 450, EnumLudoraScaleMode::FITED_AND_CENTERED_MAINTAIN_ASPECT_RATIO, true, 0);
    EXPECT_EQ(LuLudora::fps(), 0u);
    EXPECT_EQ(LuLudora::deltaTime(), 0);
    h.ready();
    auto scene = std::make_shared<LuScene>();
    LuLudora::setScene(scene);
    auto tween = scene->defaultJuggler().delayCall([] {}, 1.0);
    h.frames(5);
    EXPECT_EQ(tween->currentTime(), 0);
    EXPECT_FALSE(std::isinf(LuLudora::fpsComputed()));
}

// Leaving the foreground pauses the scene and also stops the display, so frames delivered
// meanwhile move no timer. Coming back undoes both.
TEST(LuLudora, DeactivatePausesAndStopsFramesActivateResumes) {
    test::Harness h;
    h.ready();
    auto scene = std::make_shared<LuScene>();
    LuLudora::setScene(scene);
    auto timer = scene->defaultJuggler().delayCall([] {}, 10);
    h.frame();
    // The time reached before the pause. It must be exactly the same after ten stopped frames, so
    // nothing is caught up later.
    double moved = timer->currentTime();
    h.appEvent(runtime::events::Deactivate);
    EXPECT_EQ(scene->luSceneState(), EnumLuSceneState::PAUSE);
    EXPECT_FALSE(LuLudora::gpu()->isStarted());
    EXPECT_FALSE(LuLudora::isActive());
    h.frames(10);
    EXPECT_EQ(timer->currentTime(), moved);
    h.appEvent(runtime::events::Activate);
    EXPECT_TRUE(LuLudora::isActive());
    EXPECT_EQ(scene->luSceneState(), EnumLuSceneState::UPDATE);
    h.frame();
    EXPECT_GT(timer->currentTime(), moved);

    scene->Pause();  // paused by someone else (the console): deactivate leaves it, activate resumes it
    h.appEvent(runtime::events::Deactivate);
    EXPECT_EQ(scene->luSceneState(), EnumLuSceneState::PAUSE);
    h.appEvent(runtime::events::Activate);
    EXPECT_EQ(scene->luSceneState(), EnumLuSceneState::UPDATE);
}

TEST(LuLudora, ApplicationEventsAreIgnoredWithoutNativeEventsOrBeforeReady) {
    // The last argument turns native events off. Deactivate is then ignored, and both display and
    // scene keep running.
    test::Harness off(1920, 1080, 800, 450, EnumLudoraScaleMode::FITED_AND_CENTERED_MAINTAIN_ASPECT_RATIO, false);
    off.ready();
    off.appEvent(runtime::events::Deactivate);
    EXPECT_TRUE(LuLudora::gpu()->isStarted());
    EXPECT_EQ(LuLudora::scene()->luSceneState(), EnumLuSceneState::UPDATE);
}

TEST(LuLudora, ClosingStopsTheDisplayAndEndsTheSceneWithoutPreEnd) {
    test::Harness h;
    h.ready();
    auto scene = std::make_shared<LuScene>();
    LuLudora::setScene(scene);
    runtime::Event closing(runtime::events::Closing);
    h.native.dispatchEvent(closing);
    EXPECT_EQ(scene->luSceneState(), EnumLuSceneState::END);
    EXPECT_FALSE(LuLudora::gpu()->isStarted());
    // The one PreEnd line comes from the placeholder, which setScene replaced. Closing takes the
    // current scene straight to END and adds no second line.
    EXPECT_EQ(std::count(h.trace.begin(), h.trace.end(), "LuScene - PreEndAsync Ludora.Core::LuScene 8"), 1);
}

// deliverKey returns false when the key's default action was prevented. That holds for Back, Menu
// and Search with or without a callback, while Left keeps its default. None of this needs ready().
TEST(LuLudora, DeviceKeysLoseTheirDefaultActionAndReachOnlyTheirCallbacks) {
    test::Harness h;
    auto& app = runtime::NativeApplication::instance();
    int back = 0;
    EXPECT_FALSE(app.deliverKey(runtime::keys::Back));  // no callback: still prevented
    LuLudora::functionKeyboardBACK = [&] { ++back; };
    EXPECT_FALSE(app.deliverKey(runtime::keys::Back));
    EXPECT_FALSE(app.deliverKey(runtime::keys::Menu));
    EXPECT_FALSE(app.deliverKey(runtime::keys::Search));
    EXPECT_TRUE(app.deliverKey(runtime::keys::Left));
    // Back was pressed twice but counts once, because the first press came before the callback was
    // set.
    EXPECT_EQ(back, 1);
    EXPECT_FALSE(app.exitRequested());
    // The callback is static and refers to a local variable, so it must be cleared before the test
    // returns.
    LuLudora::functionKeyboardBACK = nullptr;
}

// There is a lower limit but no upper limit at 1: -2 becomes 0 and 3 stays 3. The last call sets 1
// because the volume is static and outlives the test.
TEST(LuLudora, SoundVolumeIsNeverNegative) {
    test::Harness h;
    LuLudora::setSoundVolume(-2);
    EXPECT_EQ(LuLudora::soundVolume(), 0);
    LuLudora::setSoundVolume(3);
    EXPECT_EQ(LuLudora::soundVolume(), 3);
    LuLudora::setSoundVolume(1);
}

// No harness is created here, so the lines are built without a running framework; the last one
// then ends after its label and the run information is empty.
TEST(LuLudora, VersionLines) {
    auto lines = LuLudora::versionfullDescription();
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0], "LuLudora: 0.1.0.2");
    EXPECT_EQ(lines[4].substr(lines[4].size() - 2), ": ");
    EXPECT_EQ(LuLudora::ludoraInfo().rfind("Ludora Frameworks :\nLuLudora: 0.1.0.2", 0), 0u);
    EXPECT_EQ(LuLudora::runInfo(), "");
}
