#pragma once
// The home scene on the headless world: the world fixture's hub and new profile, analytics that
// records what it would send, stand-ins of the rating prompt and of the social network, taps
// through the stage, and the title's launch played out.
#include <memory>
#include <string>
#include <vector>

#include "framework/Core/Asset/Sfx.h"
#include "framework/Core/LuLudora.h"
#include "game/Com/Ui/Uca/Gift/UcaGift.h"
#include "game/Dal/Analytics/GAnaliticsWrapper.h"
#include "game/Scene/Home/HomeSc.h"
#include "game/Scene/Home/UcaButtonOption.h"
#include "game/Scene/Home/UcaHomeButton.h"
#include "game/Scene/Home/UcaModeSelector.h"
#include "platform/display/Engine.h"
#include "tests/game/Scene/_Base/WorldFixture.h"

namespace test {

struct RatePrompt : services::RatePrompt {
    fakes::Calls calls;
    bool supportedFlag = true, conditions = false;
    std::string failure;  // thrown by prompt when not empty
    bool isSupported() const override { return supportedFlag; }
    void create(const services::RatePromptSettings&) override {}
    void applicationLaunched() override {}
    void setAutoPrompt(bool) override {}
    bool conditionsMet() const override { return conditions; }
    void prompt(const std::string& title, const std::string& message) override {
        if (!failure.empty()) throw std::runtime_error(failure);
        calls.push_back("prompt " + title + " / " + message);
    }
    void openRatingPage() override { calls.push_back("rating page"); }
    void resetConditions() override {}
};

struct Social : services::SocialNetwork {
    fakes::Calls calls;
    bool supportedFlag = true;
    bool isSupported() const override { return supportedFlag; }
    void create() override {}
    bool isFacebookSupported() const override { return supportedFlag; }
    void initFacebook(const std::string&) override {}
    bool isFacebookAuthenticated() const override { return false; }
    void login(const std::string&) override {}
    void logout() override {}
    void graphRequest(const std::string&, const std::string&, const std::map<std::string, std::string>&,
                      const std::string&) override {}
    void presentTwitterProfile(const std::string& handle) override { calls.push_back("twitter " + handle); }
    void presentFacebookPage(const std::string& id) override { calls.push_back("facebook " + id); }
    void showAppInvite(const std::string&, const std::string&) override {}
};

// The home scene with its protected controls open to the tests.
class Home : public Vx::HomeSc {
  public:
    using HomeSc::_opIsConnected;
    using HomeSc::_ucTpirseBig;
    using HomeSc::assetGame;
    using HomeSc::ucaHomeButton;
};

// Keeps the reward that each opening hands it.
class RecordingGift : public Vx::UcaGift {
  public:
    using UcaGift::UcaGift;
    void Appears(std::any data) override {
        if (const auto* reward = std::any_cast<Vx::Reward>(&data)) rewards.push_back(*reward);
        UcaGift::Appears(std::move(data));
    }
    std::vector<Vx::Reward> rewards;
};

class HomeTest : public WorldTest {
  protected:
    static constexpr int kLaunchFrames = 120 + 20;  // the 2 s title, then the 0.3 s slides

    void SetUp() override {
        WorldTest::SetUp();
        services::Providers::install(analytics);
        Vx::GAnaliticsWrapper::Init();
        analytics->calls.clear();
        services::Providers::install(rate);
        services::Providers::install(social);
    }
    void TearDown() override {
        Ludora::LuLudora::Shutdown();
        home.reset();
        WorldTest::TearDown();
    }
    std::shared_ptr<Home> makeHome(const std::string& level = "Survival_Fulmix") {
        profile().lastPlayedFullNameLevel = level;
        home = std::make_shared<Home>();
        return home;
    }
    void enterHome() { Ludora::LuLudora::setScene(home); }
    void launch() {
        if (!home) makeHome();
        enterHome();
        frames(kLaunchFrames);
    }
    // A finger down and up at a point of the stage, or on the middle of an object as the stage shows it.
    void tapAt(double x, double y) {
        auto& stage = Ludora::LuLudora::gpu()->stage();
        stage.touchBegan(1, x, y);
        stage.touchEnded(1, x, y);
    }
    void tap(display::DisplayObject& object) {
        const display::Rectangle b = object.getBounds(nullptr);
        tapAt(b.x + b.width / 2, b.y + b.height / 2);
    }
    bool traced(const std::string& part) const {
        for (const auto& line : harness->trace)
            if (line.find(part) != std::string::npos) return true;
        return false;
    }
    // The analytics lines sent since the last clear, views and UI events only.
    std::vector<std::string> sent() const {
        std::vector<std::string> out;
        for (const auto& c : analytics->calls)
            if (c.rfind("view ", 0) == 0 || c.rfind("event Ui/", 0) == 0) out.push_back(c);
        return out;
    }
    bool playing(const char* sound) { return home->assetGame->GetSfx(sound)->playing(); }
    void silence() { home->assetGame->PauseAllSounds(); }
    // Replaces the world's gift panel (the one the daily gift opens) by a recording one.
    std::shared_ptr<RecordingGift> recordGifts() {
        auto gift = std::make_shared<RecordingGift>(home.get(), home->assetGame.get(), nullptr);
        home->ucGift = gift;
        return gift;
    }

    std::shared_ptr<fakes::Analytics> analytics = std::make_shared<fakes::Analytics>();
    std::shared_ptr<RatePrompt> rate = std::make_shared<RatePrompt>();
    std::shared_ptr<Social> social = std::make_shared<Social>();
    std::shared_ptr<Home> home;
};

}  // namespace test
