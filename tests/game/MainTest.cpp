/*
 * Runs the program's entry object against native stages of chosen sizes and platforms.
 * `OnAddedToStage` sets up the framework at once, but the splash scene and the backend choice wait
 * in the main queue until it is drained. Framework, queue and stage outlive an entry object, so
 * the fixture clears them in a fixed order.
 */
#include "game/Main.h"

#include <gtest/gtest.h>

#include "tests/game/Bll/StartUpFixture.h"
#include "framework/Core/LuLudora.h"
#include "game/Dal/GameBackend/GameBackendService.h"
#include "game/Scene/_01InitScene/_00InitScene.h"
#include "platform/runtime/MainQueue.h"

namespace {
class MainTest : public test::StartUpTest {
protected:
    // The framework keeps the native stage: it goes only after the framework has shut down.
    runtime::NativeStage& screen(int w, int h) {
        Ludora::LuLudora::Shutdown();
        stage = std::make_unique<runtime::NativeStage>(w, h);
        return *stage;
    }
    void TearDown() override {
        Ludora::LuLudora::Shutdown();
        runtime::MainQueue::clear();
        stage.reset();
        test::StartUpTest::TearDown();
    }
    std::unique_ptr<runtime::NativeStage> stage;
    // `rfind` with position 0 can match only at the start of a line, so this counts lines that
    // begin with the prefix.
    int infoLines() const {
        return static_cast<int>(std::count_if(trace.begin(), trace.end(), [](const std::string& l) {
            return l.rfind("[Info];[Vx::Main];", 0) == 0;
        }));
    }
};
}  // namespace

TEST_F(MainTest, TheSwitchChoosesTheDebugModeOfTheFramework) {
    for (bool production : {true, false}) {
        Vx::Main entry(screen(1920, 1080), production);
        entry.OnAddedToStage();
        EXPECT_EQ(Ludora::LuLudora::debugMode(), production ? 0u : 3u);
    }
}

TEST_F(MainTest, SizesTheGameFromTheScreenLogsAndStartsTheSplash) {
    Vx::Main entry(screen(2340, 1080), true);  // 13:6
    entry.OnAddedToStage();
    EXPECT_EQ(Ludora::LuLudora::gameWidth(), 800u);
    // Plain proportion would give 800 * 1080 / 2340, about 369.2; the height expected is 368.
    EXPECT_EQ(Ludora::LuLudora::gameHeight(), 368u);
    EXPECT_EQ(infoLines(), 6);
    EXPECT_EQ(entry.antiAliasing(), 0);
    runtime::MainQueue::drain();  // the display context: framework ready
    EXPECT_NE(dynamic_cast<Vx::_00InitScene*>(Ludora::LuLudora::scene()), nullptr);
    EXPECT_FALSE(Vx::GameBackendService::gameBackEndProviderType());
}

TEST_F(MainTest, PlatformChoicesForWindowsAndIos) {
    onPlatform("WIN");
    {
        // The inner scope destroys this entry before `screen` replaces the stage it was built on.
        Vx::Main entry(screen(1920, 1080), true);
        entry.OnAddedToStage();
        EXPECT_EQ(entry.antiAliasing(), 16);
        EXPECT_FALSE(Vx::GameBackendService::gameBackEndProviderType());
    }
    // Drops the work queued by the Windows run, so the drain below runs only what the iOS run
    // queued.
    runtime::MainQueue::clear();
    onPlatform("IOS");
    Vx::Main entry(screen(1920, 1080), true);
    entry.OnAddedToStage();
    EXPECT_FALSE(Vx::GameBackendService::gameBackEndProviderType());  // only once the framework is ready
    runtime::MainQueue::drain();
    // A fatal check, because the next line dereferences the value.
    ASSERT_TRUE(Vx::GameBackendService::gameBackEndProviderType());
    EXPECT_EQ(*Vx::GameBackendService::gameBackEndProviderType(), "GameCenter");
}
