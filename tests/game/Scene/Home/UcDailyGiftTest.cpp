// The daily gift: its three looks across the 24-hour edges, the countdown, the gift and the free
// gift for watching an interstitial.
#include "game/Scene/Home/UcDailyGift.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "framework/LuTools/LuMath.h"
#include "game/Dal/Ads/AdMobIntestitialSwitch.h"
#include "tests/game/Scene/Home/HomeFixture.h"

namespace {

// Checks the daily gift by placing its two dates relative to a clock the tests control, then
// reading which look the control shows. openAt() writes the dates into a fresh profile and
// launches the home screen; the ad fake then plays the interstitial's loading and closing. A
// recording panel keeps the rewards, and a fixed random source makes their amounts exact. The ad
// service, the profile and the clock are shared by fixture and scene, so they are set before the
// scene starts. Dates and spans are in milliseconds, 24 × 3600 × 1000 to a day.
constexpr double kDay = 86400000;

enum class Look { Gift, Wait, WaitAndFree };

class UcDailyGiftTest : public test::HomeTest {
  protected:
    void SetUp() override {
        HomeTest::SetUp();
        services::Providers::install(ads);
    }
    // The home screen with the last gifts at these moments (ms before now; none: never).
    Vx::UcDailyGift& openAt(std::optional<double> giftAgo, std::optional<double> freeAgo = std::nullopt) {
        // The profile is replaced first because makeHome() writes the last played level into it,
        // and a later reset would lose that. Values set by a test before this call, such as the
        // level, are lost too.
        profile() = Vx::Player::createEmptyPlayerSavData();
        auto& session = *profile().session;
        // The launch frames do not use up the time: a gift kDay - 1 ago is still 1 ms short
        // afterwards. The clock moves when a test sets now.
        if (giftAgo) session.lastDailyGiftDate = Ludora::LuDate{now - *giftAgo};
        if (freeAgo) session.lastDailyFreeGiftDate = Ludora::LuDate{now - *freeAgo};
        makeHome();
        launch();
        return gift();
    }
    Vx::UcDailyGift& gift() { return *home->ucaHomeButton->ucDailyGift; }
    Look look() {
        Vx::UcDailyGift& g = gift();
        // Exactly one of the two looks may show; both or neither is a failure, whichever look is
        // returned.
        EXPECT_NE(g.btGift->visible(), g.waitLook->visible());
        if (g.btGift->visible()) return Look::Gift;
        return g.freeGiftBox->visible() ? Look::WaitAndFree : Look::Wait;
    }
    void interstitialLoaded() { ads->raise(services::ad_events::ReceivedAd, services::AdKind::Interstitial); }
    Vx::Session& session() { return *profile().session; }

    std::shared_ptr<fakes::Ads> ads = std::make_shared<fakes::Ads>();
};

TEST_F(UcDailyGiftTest, ANewProfileHasItsGiftReadyAtOnce) {
    launch();
    EXPECT_EQ(look(), Look::Gift);
    interstitialLoaded();
    EXPECT_EQ(look(), Look::Gift);  // no free gift while the daily one is ready
}

TEST_F(UcDailyGiftTest, TheLooksFollowTheTwoDatesAndTheLoadedInterstitial) {
    struct Case {
        const char* name;
        double giftAgo;
        std::optional<double> freeAgo;
        bool loaded, adsSupported;
        Look look;
    };
    // The 24-hour edge is inclusive for both gifts: 86399999 ms still waits, 86400000 ms is ready.
    // The free gift needs an ad loaded, ad support and its own date a day old or absent, and the
    // daily gift goes before it.
    const Case cases[] = {
        {"gift just taken", 1, std::nullopt, false, true, Look::Wait},
        {"a hair before 24 h", kDay - 1, std::nullopt, false, true, Look::Wait},
        {"24 h to the ms", kDay, std::nullopt, false, true, Look::Gift},
        {"24 h with an ad loaded", kDay, std::nullopt, true, true, Look::Gift},
        {"ad loaded, never a free gift", 1, std::nullopt, true, true, Look::WaitAndFree},
        {"free gift a hair under 24 h ago", 1, kDay - 1, true, true, Look::Wait},
        {"free gift 24 h ago", 1, kDay, true, true, Look::WaitAndFree},
        {"no ad support", 1, std::nullopt, true, false, Look::Wait},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ads->supportedFlag = c.adsSupported;
        // The switch is static and outlives a scene, so it is reset after the support flag is set
        // and before the home is opened.
        Vx::AdMobIntestitialSwitch::Reset();
        openAt(c.giftAgo, c.freeAgo);
        if (c.loaded) interstitialLoaded();
        EXPECT_EQ(look(), c.look);
        Ludora::LuLudora::setScene(std::make_shared<Ludora::LuScene>());
    }
}

TEST_F(UcDailyGiftTest, TheCountdownRunsDownAndTurnsToTheGiftByItself) {
    openAt(0);
    struct Step {
        double at;  // ms after the gift
        const char* text;
        Look look;
    };
    // The rest is cut to whole seconds and written without leading zeros: at 1 ms, 86399999 ms
    // remain and give 23:59:59. In the second step 18187 s remain, which is 5 h, 3 min and 7 s.
    const Step steps[] = {
        {1, "23:59:59", Look::Wait},
        {kDay - (5 * 3600 + 3 * 60 + 7) * 1000.0, "5:3:7", Look::Wait},
        {kDay - 1, "0:0:0", Look::Wait},
        {kDay, "0:0:0", Look::Gift},  // the text is not written once the time is up
    };
    // The steps are measured from this fixed moment, so they do not add up as now is moved.
    const double given = now;
    for (const Step& s : steps) {
        SCOPED_TRACE(s.text);
        now = given + s.at;
        frames(1);
        EXPECT_EQ(gift().countdown->text(), s.text);
        EXPECT_EQ(look(), s.look);
    }
}

TEST_F(UcDailyGiftTest, TheGiftOpensThePanelWithARandomisedRewardAndStartsTheWait) {
    struct Case {
        double draw;  // every random draw
        int level;
        std::int32_t amount;
    };
    // The hub's gift is 80 + level to 149 + level, then × [0.8, 1.2), cut each time.
    const Case cases[] = {{0, 1, 64}, {0.999999, 1, 179}, {0.5, 1, 116}, {0, 10, 72}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.draw);
        openAt(std::nullopt);
        // Set after openAt(), which puts a new profile in place, and before the tap that works out
        // the amount.
        profile().level = c.level;
        auto panel = recordGifts();
        // Stops what still plays from the launch, so that a playing sound can be traced to the
        // tap.
        silence();
        analytics->calls.clear();
        // A save left from earlier would make the check for a missing file below fail for the
        // wrong reason.
        std::filesystem::remove(Vx::Bll::SaveFilePath());
        Ludora::LuMath::SetRandomSource([&] { return c.draw; });
        tap(*gift().btGift);
        // The source holds a reference to this case, so it is taken out before the loop moves on.
        Ludora::LuMath::SetRandomSource(nullptr);
        ASSERT_EQ(panel->rewards.size(), 1u);
        EXPECT_EQ(panel->rewards[0].rewardType, "Coins");
        EXPECT_EQ(panel->rewards[0].nbReward, c.amount);
        // The wait starts with the tap itself, not with the closing of the panel.
        EXPECT_EQ(session().lastDailyGiftDate->time, now);
        EXPECT_EQ(look(), Look::Wait);
        EXPECT_TRUE(playing("Bt_In_Mp3_Sfx"));
        EXPECT_EQ(sent(), std::vector<std::string>{"view Home>Gift"});
        EXPECT_FALSE(std::filesystem::exists(Vx::Bll::SaveFilePath()));  // the panel saves as it closes
        Ludora::LuLudora::setScene(std::make_shared<Ludora::LuScene>());
        std::filesystem::remove(Vx::Bll::SaveFilePath());
    }
}

TEST_F(UcDailyGiftTest, TheWaitLookOnlyRefuses) {
    openAt(1);
    auto panel = recordGifts();
    silence();
    tap(*gift().waitLook);
    // The tap is answered with the lock sound, while no reward reaches the panel.
    EXPECT_TRUE(playing("Bt_Lock_Mp3_Sfx"));
    EXPECT_TRUE(panel->rewards.empty());
}

TEST_F(UcDailyGiftTest, TheFreeGiftComesWithTheClosingOfTheInterstitialWithoutRandomFactor) {
    openAt(1);
    auto panel = recordGifts();
    interstitialLoaded();
    ASSERT_EQ(look(), Look::WaitAndFree);
    auto ambience = home->assetGame->GetSfx("Hamb01_Mp3_Amb");
    // A running loop gives the ad something to pause and later resume.
    ambience->loop(1, 0);
    frames(5);
    analytics->calls.clear();
    Ludora::LuMath::SetRandomSource([] { return 0.5; });
    tap(*gift().btFreeGift);
    EXPECT_EQ(ads->calls.back(), "show");
    // The free gift's date is written when the ad is shown, though the reward comes only when it
    // closes.
    EXPECT_EQ(session().lastDailyFreeGiftDate->time, now);
    EXPECT_EQ(sent(), std::vector<std::string>{"event Ui/Click/Home>Home>GiftFree"});
    EXPECT_FALSE(ambience->playing());  // the game's sounds wait for the ad
    EXPECT_TRUE(panel->rewards.empty());

    tap(*gift().btFreeGift);  // the ad is shown: a second tap does nothing
    EXPECT_EQ(std::count(ads->calls.begin(), ads->calls.end(), "show"), 1);
    // Closing a banner raises the same event with another kind, and it must not pay out.
    ads->raise(services::ad_events::ScreenDismissed, services::AdKind::Banner);
    EXPECT_TRUE(panel->rewards.empty());

    ads->raise(services::ad_events::ScreenDismissed, services::AdKind::Interstitial);
    // The fixed draw stays in place until the ad has closed, so it covers the whole way from tap
    // to reward.
    Ludora::LuMath::SetRandomSource(nullptr);
    ASSERT_EQ(panel->rewards.size(), 1u);
    EXPECT_EQ(panel->rewards[0].nbReward, 116);  // 81 + 0.5 × 70, cut
    EXPECT_EQ(look(), Look::Wait);
    EXPECT_TRUE(ambience->playing());
    EXPECT_TRUE(playing("Bt_In_Mp3_Sfx"));
    // An ad is ready again, but the free gift's date is from this moment, so its own 24 hours keep
    // the box hidden.
    interstitialLoaded();  // loaded again within the 24 h
    EXPECT_EQ(look(), Look::Wait);
}

TEST_F(UcDailyGiftTest, ItListensToTheAdServiceUntilTheSceneEnds) {
    // Others may listen for loaded ads as well, so the count before the scene is the mark to
    // return to.
    const std::size_t before = ads->listenerCount(services::ad_events::ReceivedAd);
    openAt(1);
    interstitialLoaded();
    tap(*gift().btFreeGift);
    EXPECT_EQ(ads->listenerCount(services::ad_events::ScreenDismissed), 1u);
    Ludora::LuLudora::setScene(std::make_shared<Ludora::LuScene>());
    EXPECT_EQ(ads->listenerCount(services::ad_events::ReceivedAd), before);
    // The scene ends with the ad still open, and even then the listener for its closing must go,
    // or a late event would reach a gift that has ended.
    EXPECT_EQ(ads->listenerCount(services::ad_events::ScreenDismissed), 0u);

    ads->supportedFlag = false;  // desktop: nothing listened to
    Vx::AdMobIntestitialSwitch::Reset();
    openAt(1);
    EXPECT_EQ(ads->listenerCount(services::ad_events::ReceivedAd), 0u);
}

}  // namespace
