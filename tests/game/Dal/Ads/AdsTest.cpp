/*
 * Checks the banner and the interstitial switch against a fake ad service, comparing service
 * calls, log lines and analytics events. The switch lives in static state: a preload subscribes to
 * the service's answers, an interstitial's answer ends the subscription, and a received ad sets
 * IsReady, which the next show uses up. Tests play the service's part by raising its events
 * themselves.
 */
#include <gtest/gtest.h>

#include "game/Dal/Ads/AdMobBanner.h"
#include "game/Dal/Ads/AdMobIntestitialSwitch.h"
#include "tests/game/Dal/FakeProviders.h"

using Vx::AdMobBanner;
using Vx::AdMobIntestitialSwitch;
using Calls = fakes::Calls;
using services::AdKind;
namespace ev = services::ad_events;

namespace {
// Installs the fakes before the switch is initialised, then clears the records so that tests see
// only their own calls.
class AdsTest : public fakes::ServiceTest {
  protected:
    void SetUp() override {
        ServiceTest::SetUp();
        services::Providers::install(std::static_pointer_cast<services::AdService>(ads));
        services::Providers::install(std::static_pointer_cast<services::AnalyticsService>(analytics));
        Vx::GAnaliticsWrapper::Init();
        AdMobIntestitialSwitch::InitInterstitial("and_int", "and_gift", "ios_int", "ios_gift");
        analytics->calls.clear();
        trace.clear();
    }
    // Counts every listener on the two answer events, so 2 means one waiting pair of handlers and
    // 0 none. A listener added by a test would count as well.
    std::size_t subscriptions() const {
        return ads->listenerCount(ev::ReceivedAd) + ads->listenerCount(ev::FailedToReceiveAd);
    }
    std::shared_ptr<fakes::Ads> ads = std::make_shared<fakes::Ads>();
    std::shared_ptr<fakes::Analytics> analytics = std::make_shared<fakes::Analytics>();
};
}  // namespace

TEST_F(AdsTest, WithoutAdSupportNothingIsAskedAndNothingBecomesReady) {
    for (bool installed : {false, true}) {
        SCOPED_TRACE(installed ? "unsupported service" : "no service");
        if (installed) {
            ads->supportedFlag = false;
        } else {
            // An empty pointer of the service's type leaves the game without an ad service.
            services::Providers::install(std::shared_ptr<services::AdService>());
        }
        AdMobBanner::ShowBanner();
        AdMobBanner::HideBanner();
        AdMobIntestitialSwitch::PreloadInterstitial();
        AdMobIntestitialSwitch::ShowInterstitial();
        EXPECT_FALSE(AdMobIntestitialSwitch::IsReady);
        EXPECT_FALSE(AdMobIntestitialSwitch::IsGiftSupported);
        EXPECT_TRUE(ads->calls.empty());
        EXPECT_TRUE(trace.empty());
        // Puts the fake back, so that the second pass meets a service that is present but
        // unsupported.
        services::Providers::install(std::static_pointer_cast<services::AdService>(ads));
    }
}

TEST_F(AdsTest, OnlyAnInterstitialsAnswerMakesTheSwitchReady) {
    AdMobIntestitialSwitch::PreloadInterstitial();
    EXPECT_EQ(ads->calls, (Calls{"load and_int ios_int keep"}));
    // A banner's answers arrive through the same events. They must neither set the flag nor use up
    // the handlers waiting for the interstitial.
    ads->raise(ev::ReceivedAd, AdKind::Banner);
    ads->raise(ev::FailedToReceiveAd, AdKind::Banner, "banner no fill");
    EXPECT_FALSE(AdMobIntestitialSwitch::IsReady);
    EXPECT_EQ(subscriptions(), 2u);
    EXPECT_TRUE(analytics->calls.empty());

    ads->raise(ev::ReceivedAd, AdKind::Interstitial);
    EXPECT_TRUE(AdMobIntestitialSwitch::IsReady);
    // The answer removes both handlers, the one for failures included.
    EXPECT_EQ(subscriptions(), 0u);
    EXPECT_EQ(trace, (std::vector<std::string>{"[Info];[AdMobIntestitialSwitch];onReceiveAd_NORMAL"}));
    EXPECT_EQ(analytics->calls, (Calls{"event Ads/AdMob/RecievedOk"}));

    // One ad, one show: the flag is cleared before the service is asked.
    AdMobIntestitialSwitch::ShowInterstitial();
    // The flag is already down, so this second call never reaches the service.
    AdMobIntestitialSwitch::ShowInterstitial();
    EXPECT_EQ(ads->calls, (Calls{"load and_int ios_int keep", "show"}));
    EXPECT_FALSE(AdMobIntestitialSwitch::IsReady);
    // Dismissal does not touch the flag.
    ads->raise(ev::ScreenDismissed, AdKind::Interstitial);
    EXPECT_FALSE(AdMobIntestitialSwitch::IsReady);
}

TEST_F(AdsTest, AFailedLoadKeepsTheFlagAndReportsOnce) {
    for (bool readyBefore : {false, true}) {
        SCOPED_TRACE(readyBefore ? "ready before" : "not ready before");
        analytics->calls.clear();
        trace.clear();
        // Sets the static flag by hand: a failed load must leave an earlier true as it is, not
        // only an earlier false.
        AdMobIntestitialSwitch::IsReady = readyBefore;
        AdMobIntestitialSwitch::PreloadInterstitial();
        ads->raise(ev::FailedToReceiveAd, AdKind::Interstitial, "no fill");
        // The first failure removed the handlers, so this one goes unheard: one event and one log
        // line, not two.
        ads->raise(ev::FailedToReceiveAd, AdKind::Interstitial, "no fill");
        EXPECT_EQ(AdMobIntestitialSwitch::IsReady, readyBefore);
        EXPECT_EQ(subscriptions(), 0u);
        EXPECT_EQ(analytics->calls, (Calls{"event Ads/AdMob/RecievedFailed"}));
        EXPECT_EQ(trace, (std::vector<std::string>{
                             "Error: [Error];[AdMobIntestitialSwitch];onFailedReceiveAd_NORMAL : no fill"}));
    }
}

TEST_F(AdsTest, TheSwitchAnswersBeforeTheCallersThatSubscribeAfterIt) {
    AdMobIntestitialSwitch::PreloadInterstitial();
    AdMobIntestitialSwitch::PreloadInterstitial();
    EXPECT_EQ(subscriptions(), 2u);  // one subscription, however often asked
    bool seenReady = false;
    // Subscribed after the switch, so it runs after the switch's own handler and already finds the
    // flag set. A caller that waits for the ad can rely on this order.
    ads->addEventListener(ev::ReceivedAd,
                          [&](runtime::Event&) { seenReady = AdMobIntestitialSwitch::IsReady; });
    ads->raise(ev::ReceivedAd, AdKind::Interstitial);
    EXPECT_TRUE(seenReady);
    // Two preloads but a single pair of handlers, so one answer is reported once.
    EXPECT_EQ(analytics->calls, (Calls{"event Ads/AdMob/RecievedOk"}));
}

// A refusal because a load is already pending says nothing about that load, so its handlers have
// to stay. With another error no answer is to come, and they are removed.
TEST_F(AdsTest, ALoadRefusedWhilePendingKeepsTheHandlersForTheEarlierLoad) {
    struct Case {
        std::string error;
        std::size_t subscriptionsLeft;
    };
    // The order matters: the first case leaves two handlers behind, and the second has to bring
    // them down to none.
    const Case cases[] = {{std::string(AdMobIntestitialSwitch::kPendingLoadMessage), 2u},
                          {"network down", 0u}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.error);
        trace.clear();
        ads->loadError = c.error;
        AdMobIntestitialSwitch::PreloadInterstitial();
        EXPECT_EQ(subscriptions(), c.subscriptionsLeft);
        EXPECT_EQ(trace, (std::vector<std::string>{
                             "Error: [Error];[AdMobIntestitialSwitch];PreloadInterstitial : " + c.error}));
    }
    // Now the full course: an accepted load, a second one refused as pending, then the answer to
    // the first, which must still set the flag.
    ads->loadError.clear();
    AdMobIntestitialSwitch::PreloadInterstitial();
    ads->loadError = std::string(AdMobIntestitialSwitch::kPendingLoadMessage);
    AdMobIntestitialSwitch::PreloadInterstitial();
    ads->raise(ev::ReceivedAd, AdKind::Interstitial);
    EXPECT_TRUE(AdMobIntestitialSwitch::IsReady);
}

TEST_F(AdsTest, BannerShowsBottomLeftEveryTimeAndHides) {
    AdMobBanner::ShowBanner();
    AdMobBanner::ShowBanner();
    AdMobBanner::HideBanner();
    // A second show asks for the banner again in full instead of relying on the first. Hiding is
    // not logged.
    EXPECT_EQ(ads->calls, (Calls{"banner BANNER LEFT BOTTOM", "visible", "banner BANNER LEFT BOTTOM",
                                 "visible", "hidden"}));
    EXPECT_EQ(trace, (std::vector<std::string>{"[Info];[AdMobBanner];ShowBanner",
                                               "[Info];[AdMobBanner];ShowBanner"}));
}

TEST_F(AdsTest, BannerErrorsAreLoggedOnShowAndIgnoredOnHide) {
    // Fails at the visibility call, which both showing and hiding make.
    struct Failing : fakes::Ads {
        void setBannerVisible(bool) override { throw std::runtime_error("no view"); }
    };
    services::Providers::install(std::static_pointer_cast<services::AdService>(std::make_shared<Failing>()));
    AdMobBanner::ShowBanner();
    AdMobBanner::HideBanner();
    // The usual ShowBanner info line is absent, so it is written only after the banner has been
    // made visible. The failed hide leaves no line.
    EXPECT_EQ(trace, (std::vector<std::string>{"Error: [Error];[AdMobBanner];ShowBanner : no view"}));
}
