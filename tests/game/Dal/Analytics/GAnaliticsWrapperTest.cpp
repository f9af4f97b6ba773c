#include "game/Dal/Analytics/GAnaliticsWrapper.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>

#include "framework/LuTools/LuDevice.h"
#include "game/Bll/Model/Game/Mode/Survival/LevelData.h"
#include "game/Bll/Model/Game/SceneContext.h"
#include "game/Bll/Model/Session/Session.h"
#include "game/Global/GlobalConf.h"
#include "tests/game/Dal/FakeProviders.h"

using Vx::GAnaliticsWrapper;
using Calls = fakes::Calls;

namespace {
using Context = Vx::SceneContext;
using Party = Vx::GamePartyContext;

const Context kHome{"Home", "Home", std::nullopt};
const Context kTwisterGameOver{"Survival", "GameOver", Party{"Survival", "Twister"}};

class AnalyticsTest : public fakes::ServiceTest {
  protected:
    void install() {
        services::Providers::install(std::static_pointer_cast<services::AnalyticsService>(analytics));
        GAnaliticsWrapper::Init();
        analytics->calls.clear();
        trace.clear();
    }
    std::shared_ptr<fakes::Analytics> analytics = std::make_shared<fakes::Analytics>();
};

struct Send {
    const char* name;
    std::function<void()> run;
    const char* sent;
};
const Send kSends[] = {
    {"shop", [] { GAnaliticsWrapper::TrackEventInventoryShop("Buy", "Attack", "FireGun"); },
     "event Shop/Buy/Attack>FireGun"},
    {"ui", [] { GAnaliticsWrapper::TrackEventUI(kTwisterGameOver, "Retry"); },
     "event Ui/Click/Survival>Survival_Twister>GameOver>Retry"},
    {"ads", [] { GAnaliticsWrapper::TrackEventAds("AdMob", "InterstialNormal", "RecievedOk"); },
     "event Ads/AdMob/RecievedOk"},
    {"ads other type", [] { GAnaliticsWrapper::TrackEventAds("AdMob", "Gift", "RecievedOk"); },
     "event Ads/AdMob/RecievedOk"},
    {"code ok", [] { GAnaliticsWrapper::TrackEventCheatCodes(true); }, "event CheatCodes/Valid/Valid"},
    {"code ko", [] { GAnaliticsWrapper::TrackEventCheatCodes(false); }, "event CheatCodes/NotValid/NotValid"},
    {"rate", [] { GAnaliticsWrapper::TrackEventRate("LATER_SELECTED"); },
     "event RatePrompt/Click/LATER_SELECTED"},
    {"store", [] { GAnaliticsWrapper::TrackEventStoreOriginDl("GooglePlay", "IOS"); },
     "event StoreOriginDl/IOS/GooglePlay"},
    {"scene view", [] { GAnaliticsWrapper::TrackViewScene(kHome); }, "view Home>Home"},
    {"view", [] { GAnaliticsWrapper::TrackView("Interstital_AdMob"); }, "view Interstital_AdMob"},
};
}  // namespace

TEST_F(AnalyticsTest, EveryCallSendsItsEvent) {
    install();
    for (const Send& s : kSends) {
        SCOPED_TRACE(s.name);
        analytics->calls.clear();
        s.run();
        EXPECT_EQ(analytics->calls, (Calls{s.sent}));
    }
}

TEST_F(AnalyticsTest, InitNamesTheTrackerAndTheApplicationVersion) {
    Vx::GlobalConf::GoogleAnalyticsId = "UA-test";
    services::Providers::install(std::static_pointer_cast<services::AnalyticsService>(analytics));
    GAnaliticsWrapper::Init();
    EXPECT_EQ(analytics->calls, (Calls{"tracker UA-test", "field &av=" + Ludora::LuApp::getAppVersion()}));
}

TEST_F(AnalyticsTest, OnDesktopTestedCallsOnlyLogAndTheOthersLogAnError) {
    GAnaliticsWrapper::Init();
    EXPECT_EQ(trace, (std::vector<std::string>{
                         "[Warning];[GAnaliticsWrapper];analytics is not supported on this platform"}));
    const std::string noTracker = "Error: [Error];[GAnaliticsWrapper];no analytics tracker";
    const std::pair<const char*, std::string> logged[] = {
        {"shop", "[Info];[GAnaliticsWrapper];TrackEventInventoryShop :: Shop :: Buy :: Attack>FireGun"},
        {"ui",
         "[Info];[GAnaliticsWrapper];TrackEventUi :: Ui :: Click :: "
         "Survival>Survival_Twister>GameOver>Retry"},
        {"ads", noTracker},
        {"code ko", noTracker},
        {"rate", noTracker},
        {"store", noTracker},
        {"scene view", "[Info];[GAnaliticsWrapper];TrackView :: Home>Home"},
        {"view", noTracker},
    };
    for (const auto& [name, line] : logged) {
        SCOPED_TRACE(name);
        trace.clear();
        for (const Send& s : kSends)
            if (std::string(s.name) == name) s.run();
        EXPECT_EQ(trace, (std::vector<std::string>{line}));
    }
    EXPECT_TRUE(analytics->calls.empty());
}

TEST_F(AnalyticsTest, ContextPaths) {
    const std::pair<Context, const char*> cases[] = {
        {kHome, "Home>Home"},
        {{"Home", "ShopMain", std::nullopt}, "Home>ShopMain"},
        {kTwisterGameOver, "Survival>Survival_Twister>GameOver"},
        {{"Survival", "InGame_Fulmix", Party{"Survival", "Fulmix"}},
         "Survival>Survival_Fulmix>InGame_Fulmix"},
    };
    for (const auto& [context, path] : cases) EXPECT_EQ(GAnaliticsWrapper::ContextPath(context), path);
}

TEST_F(AnalyticsTest, RetentionDayTags) {
    const std::pair<int, const char*> cases[] = {
        {0, "D_Trace_00"}, {5, "D_Trace_05"}, {12, "D_Trace_12"}, {123, "D_Trace_123"}};
    for (const auto& [day, tag] : cases) EXPECT_EQ(GAnaliticsWrapper::RetentionDayTag(day), tag);
}

TEST_F(AnalyticsTest, ARetentionTraceSendsEveryCounterAndTheGiftCountersUnderOneTag) {
    install();
    const Vx::RetentionCounters levels{
        {"Survival_Fulmix", {{"Daily_NbGamePlayed", 3}, {"Total_TimePlayed", 9000}}},
        {"Survival_Global", {{"Daily_NbGamePlayed", 4}}}};
    GAnaliticsWrapper::TrackRetentionDay(5, levels, 120, 20);
    EXPECT_EQ(analytics->calls, (Calls{"event Retention/D_Trace_05/Survival_Fulmix>Daily_NbGamePlayed/3",
                                       "event Retention/D_Trace_05/Survival_Fulmix>Total_TimePlayed/9000",
                                       "event Retention/D_Trace_05/Survival_Global>Daily_NbGamePlayed/4",
                                       "event Retention/D_Trace_05/Global_GIft>Total_nbCoinGifted/120",
                                       "event Retention/D_Trace_05/Global_GIft>Daily_nbCoinGifted/20"}));
    ASSERT_EQ(trace.size(), 5u);
    EXPECT_EQ(trace[0],
              "[Info];[GAnaliticsWrapper];TrackEventRetention :: Retention :: D_Trace_05 :: "
              "Survival_Fulmix>Daily_NbGamePlayed :: 3");
    EXPECT_EQ(trace[4],
              "[Info];[GAnaliticsWrapper];TrackEventRetention :: Retention :: D_Trace_05 :: "
              "Global_GIft>Daily_nbCoinGifted :: 20");
}

TEST_F(AnalyticsTest, ARetentionTraceWithoutAnalyticsOnlyLogs) {
    GAnaliticsWrapper::TrackRetentionDay(1, {{"Survival_Space", {{"Total_NbGamePlayed", 2}}}}, 0, 0);
    EXPECT_EQ(trace, (std::vector<std::string>{
                         "[Info];[GAnaliticsWrapper];TrackEventRetention :: Retention :: D_Trace_01 :: "
                         "Survival_Space>Total_NbGamePlayed :: 2",
                         "[Info];[GAnaliticsWrapper];TrackEventRetention :: Retention :: D_Trace_01 :: "
                         "Global_GIft>Total_nbCoinGifted :: 0",
                         "[Info];[GAnaliticsWrapper];TrackEventRetention :: Retention :: D_Trace_01 :: "
                         "Global_GIft>Daily_nbCoinGifted :: 0"}));
}

TEST_F(AnalyticsTest, ARetentionTraceOfTheRecordsSendsEveryCounterOfEveryLevel) {
    install();
    std::map<std::string, Vx::LevelData> levels;
    for (const char* name : {"Survival_Global", "Survival_Fulmix", "Survival_Twister", "Survival_Space"})
        levels[name] = Vx::LevelData{};
    levels["Survival_Twister"].BestPartyPlayed_LevelWaveMax = 6;
    levels["Survival_Twister"].Daily_CoinCollected = 31;
    Vx::Session session;
    session.Total_nbCoinGifted = 500;
    session.Daily_nbCoinGifted = 40;
    GAnaliticsWrapper::TrackRetentionDay(2, levels, session);

    std::size_t twisterEvents = 0;
    for (const std::string& call : analytics->calls) {
        EXPECT_EQ(call.rfind("event Retention/D_Trace_02/", 0), 0u) << call;
        twisterEvents += call.find("/Survival_Twister>") != std::string::npos;
    }
    EXPECT_EQ(twisterEvents, Vx::LevelData::Fields().size());  // every counter of the record
    EXPECT_EQ(analytics->calls.size(), 4 * Vx::LevelData::Fields().size() + 2);
    const auto sent = [&](const std::string& e) {
        return std::find(analytics->calls.begin(), analytics->calls.end(), e) != analytics->calls.end();
    };
    EXPECT_TRUE(sent("event Retention/D_Trace_02/Survival_Twister>BestPartyPlayed_LevelWaveMax/6"));
    EXPECT_TRUE(sent("event Retention/D_Trace_02/Survival_Twister>Daily_CoinCollected/31"));
    EXPECT_TRUE(sent("event Retention/D_Trace_02/Survival_Space>Daily_CoinCollected/0"));
    EXPECT_EQ(analytics->calls.back(), "event Retention/D_Trace_02/Global_GIft>Daily_nbCoinGifted/40");
}
