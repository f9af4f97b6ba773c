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
    void TearDown() override {
        Ludora::LuLudora::Shutdown();
        runtime::MainQueue::clear();
        test::StartUpTest::TearDown();
    }
    int infoLines() const {
        return static_cast<int>(std::count_if(trace.begin(), trace.end(), [](const std::string& l) {
            return l.rfind("[Info];[Vx::Main];", 0) == 0;
        }));
    }
};
}  // namespace

TEST_F(MainTest, TheSwitchChoosesTheDebugModeOfTheFramework) {
    for (bool production : {true, false}) {
        runtime::NativeStage stage(1920, 1080);
        Vx::Main entry(stage, production);
        entry.OnAddedToStage();
        EXPECT_EQ(Ludora::LuLudora::debugMode(), production ? 0u : 3u);
        Ludora::LuLudora::Shutdown();
        runtime::MainQueue::clear();
    }
}

TEST_F(MainTest, SizesTheGameFromTheScreenLogsAndStartsTheSplash) {
    runtime::NativeStage stage(2340, 1080);  // 13:6
    Vx::Main entry(stage, true);
    entry.OnAddedToStage();
    EXPECT_EQ(Ludora::LuLudora::gameWidth(), 800u);
    EXPECT_EQ(Ludora::LuLudora::gameHeight(), 368u);
    EXPECT_EQ(infoLines(), 6);
    EXPECT_EQ(entry.antiAliasing(), 0);
    runtime::MainQueue::drain();  // the display context: framework ready
    EXPECT_NE(dynamic_cast<Vx::_00InitScene*>(Ludora::LuLudora::scene()), nullptr);
    EXPECT_FALSE(Vx::GameBackendService::gameBackEndProviderType());
}

TEST_F(MainTest, PlatformChoicesForWindowsAndIos) {
    {
        onPlatform("WIN");
        runtime::NativeStage stage(1920, 1080);
        Vx::Main entry(stage, true);
        entry.OnAddedToStage();
        EXPECT_EQ(entry.antiAliasing(), 16);
        EXPECT_FALSE(Vx::GameBackendService::gameBackEndProviderType());
        Ludora::LuLudora::Shutdown();
        runtime::MainQueue::clear();
    }
    onPlatform("IOS");
    runtime::NativeStage stage(1920, 1080);
    Vx::Main entry(stage, true);
    entry.OnAddedToStage();
    EXPECT_FALSE(Vx::GameBackendService::gameBackEndProviderType());  // only once the framework is ready
    runtime::MainQueue::drain();
    ASSERT_TRUE(Vx::GameBackendService::gameBackEndProviderType());
    EXPECT_EQ(*Vx::GameBackendService::gameBackEndProviderType(), "GameCenter");
}
