/*
 * Checks that the rating prompt is configured, told of launches and reported to analytics, and
 * left alone where it is unsupported. Two recording fakes are installed as providers, then Start
 * is called and events are dispatched through the real application object and the fake prompt. The
 * recorded calls are compared as whole lists, so an extra, missing or reordered call fails a test.
 */
#include "game/Dal/Rate/RatePromptSetup.h"

#include <gtest/gtest.h>

#include "platform/runtime/NativeStage.h"
#include "tests/game/Dal/FakeProviders.h"

using Calls = fakes::Calls;

namespace {
struct Prompt : services::RatePrompt {
    Calls calls;
    bool supportedFlag = true;
    services::RatePromptSettings settings;
    bool isSupported() const override { return supportedFlag; }
    void create(const services::RatePromptSettings& s) override {
        settings = s;
        calls.push_back("create");
    }
    void applicationLaunched() override { calls.push_back("launched"); }
    void setAutoPrompt(bool on) override { calls.push_back(on ? "auto on" : "auto off"); }
    bool conditionsMet() const override { return false; }
    void prompt(const std::string&, const std::string&) override {}
    void openRatingPage() override {}
    void resetConditions() override {}
};

class RatePromptTest : public fakes::ServiceTest {
  protected:
    void SetUp() override {
        ServiceTest::SetUp();
        services::Providers::install(std::static_pointer_cast<services::RatePrompt>(prompt));
        services::Providers::install(std::static_pointer_cast<services::AnalyticsService>(analytics));
        Vx::GAnaliticsWrapper::Init();
        // Emptied after Init, so that anything recorded during it stays out of the exact
        // comparisons.
        analytics->calls.clear();
    }
    void TearDown() override {
        // The application object outlives each test, so a listener left on it would hear the next
        // test's Activate events and break the check that nothing listens.
        Vx::RatePromptSetup::Stop();
        ServiceTest::TearDown();
    }
    void activate() {
        runtime::Event e(runtime::events::Activate);
        runtime::NativeApplication::instance().dispatchEvent(e);
    }
    std::shared_ptr<Prompt> prompt = std::make_shared<Prompt>();
    std::shared_ptr<fakes::Analytics> analytics = std::make_shared<fakes::Analytics>();
};
}  // namespace

TEST_F(RatePromptTest, SetUpWithTheGamesTextsThenLaunchesAndAnswersAreReported) {
    Vx::RatePromptSetup::Start("store-7");
    EXPECT_EQ(prompt->calls, (Calls{"create", "auto off"}));
    const services::RatePromptSettings& s = prompt->settings;
    EXPECT_EQ(s.storeAppId, "store-7");
    EXPECT_EQ(s.title, "Rate Volantrix");
    EXPECT_EQ(s.message, "Please rate Volantrix if you like it!");
    // Joined with bars so that one comparison covers all three labels and their order.
    EXPECT_EQ(s.rateLabel + "|" + s.laterLabel + "|" + s.neverLabel, "Rate Now|Ask Me Later|Don't ask again");
    EXPECT_EQ(std::vector<int>(std::begin(s.thresholds), std::end(s.thresholds)),
              (std::vector<int>{5, 0, 0, 2}));

    activate();
    // The second activation must be reported as well, which shows that the listener stays after
    // its first event.
    activate();
    EXPECT_EQ(prompt->calls, (Calls{"create", "auto off", "launched", "launched"}));
    // The answers are dispatched on the prompt itself, and each must give exactly one analytics
    // event.
    for (const char* answer : {services::rate_events::LaterSelected, services::rate_events::NeverSelected}) {
        runtime::Event e(answer);
        prompt->dispatchEvent(e);
    }
    EXPECT_EQ(analytics->calls,
              (Calls{"event RatePrompt/Click/LATER_SELECTED", "event RatePrompt/Click/NEVER_SELECTED"}));
}

TEST_F(RatePromptTest, WithoutARatingPromptNothingListens) {
    prompt->supportedFlag = false;
    Vx::RatePromptSetup::Start("store-7");
    activate();
    // Not even create may be called when isSupported returns false.
    EXPECT_TRUE(prompt->calls.empty());
    EXPECT_FALSE(runtime::NativeApplication::instance().hasEventListener(runtime::events::Activate));
}
