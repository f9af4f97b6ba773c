#pragma once
// The menu panels over a live home world: taps on the stage, the button sounds heard, analytics
// recorded, a connectivity probe that finds no internet unless a test points it at the local
// server, frames of the scene with the network answers delivered, shots of the screen saved
// beside the contact sheets.
#include <SDL.h>

#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "framework/Core/Asset/Sfx.h"
#include "framework/Core/LuLudora.h"
#include "framework/Extension/Uc/LuUcA.h"
#include "game/Dal/Analytics/GAnaliticsWrapper.h"
#include "game/Dal/Com/OpAsyncIsConnected.h"
#include "platform/display/RenderToImage.h"
#include "platform/display/Stage.h"
#include "platform/runtime/HttpClient.h"
#include "platform/runtime/MainQueue.h"
#include "tests/game/Scene/_Base/WorldFixture.h"
#include "tests/platform/runtime/LocalHttpServer.h"

namespace test {

class MenuPanelTest : public WorldTest {
  protected:
    static constexpr double kUnheard = 0.123;  // a volume no button plays at

    void SetUp() override {
        WorldTest::SetUp();
        savedProbe_ = Vx::OpAsyncIsConnected::ProbeUrl();
        Vx::OpAsyncIsConnected::ProbeUrl() = offlineUrl();
        services::Providers::install(std::static_pointer_cast<services::AnalyticsService>(analytics));
        Vx::GAnaliticsWrapper::Init();
        makeWorld();
        enter();
        frames(1);
        analytics->calls.clear();
    }
    void TearDown() override {
        WorldTest::TearDown();
        Vx::OpAsyncIsConnected::ProbeUrl() = savedProbe_;
        runtime::MainQueue::clear();
    }

    static std::string offlineUrl() {
        return "http://127.0.0.1:" + std::to_string(testhttp::closedPort()) + "/";
    }
    // Frames of the scene, each after the network's answers, until `done` (at most about 40 s).
    template <class Pred>
    bool framesUntil(Pred done) {
        for (int i = 0; i < 2000 && !done(); ++i) {
            runtime::HttpClient::shared().waitForActivity(20);
            runtime::MainQueue::drain();
            if (!done()) frames(1);
        }
        return done();
    }
    // Analytics lines sent since the last call.
    fakes::Calls sent() {
        fakes::Calls out;
        out.swap(analytics->calls);
        return out;
    }

    // A touch that begins and ends in the middle of the object.
    void tap(const display::DisplayObject& target) {
        const display::Rectangle b = target.getBounds(nullptr);
        tapAt(b.x + b.width / 2, b.y + b.height / 2);
    }
    void tapAt(double x, double y) {
        display::Stage& stage = Ludora::LuLudora::gpu()->stage();
        stage.touchBegan(++finger_, x, y);
        stage.touchEnded(finger_, x, y);
    }
    // Appears and runs the 0.3 s slide to its end.
    void open(Ludora::LuUcA& panel) {
        panel.Appears();
        frames(20);
    }

    // From now on, listen() tells at which volume a button sound was last started.
    void listen() {
        for (const char* name : {"Bt_In_Mp3_Sfx", "Bt_Out_Mp3_Sfx", "Bt_Lock_Mp3_Sfx", "Bt_Buy_Mp3_Sfx"}) {
            auto sound = world->assetGame->GetSfx(name);
            sound->play(kUnheard);
            sound->stop();
        }
    }
    // The volume the sound was started at since listen(), or none.
    std::optional<double> heard(const char* name) {
        const double v = world->assetGame->GetSfx(name)->volume();
        return v == kUnheard ? std::nullopt : std::optional<double>(v);
    }

    // The world as the player sees it, saved under the build's contact folder. The caller frees it.
    SDL_Surface* shot(const std::string& name) {
        SDL_Surface* s = display::renderToSurface(*world, 800, 450, 1);
        std::filesystem::create_directories(VX_CONTACT_DIR);
        display::savePng(s, std::filesystem::path(VX_CONTACT_DIR) / (name + ".png"));
        return s;
    }

    std::shared_ptr<fakes::Analytics> analytics = std::make_shared<fakes::Analytics>();

  private:
    int finger_ = 100;
    std::string savedProbe_;
};

}  // namespace test
