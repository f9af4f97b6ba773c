/*
 * Drives the ad test scene with function keys and compares two records: the trace lines the scene
 * writes and the calls the fake ad service receives. F1 and F3 load an interstitial and F2 shows
 * one. The fake is configured and installed before the scene is entered, and entering clears the
 * trace, so only the effects of the keys are compared.
 */
#include "game/SceneTest/AdMobSc.h"

#include <gtest/gtest.h>

#include "game/Global/GlobalConf.h"
#include "tests/game/Com/Ui/Uc/Debug/DebugFixture.h"

namespace {

// Makes readiness a plain switch, because a load on the fake does not by itself make an
// interstitial ready.
struct Ads : fakes::Ads {
    bool ready = false;
    bool isInterstitialReady() const override { return ready; }
};

class AdMobScTest : public test::DebugTest {
  protected:
    void enterScene() {
        Ludora::LuLudora::setScene(std::make_shared<Vx::AdMobSc>());
        harness->trace.clear();
    }
    // Builds the line the fake records for a load. Both platform ids are always passed on; the
    // ending tells whether the ad is to be shown once it is loaded.
    std::string load(bool show) const {
        return "load " + std::string(Vx::GlobalConf::ANDROID_ADMOB_INTERSTITIAL_ID) + " " +
               std::string(Vx::GlobalConf::IOS_ADMOB_INTERSTITIAL_ID) + (show ? " show" : " keep");
    }
    std::shared_ptr<Ads> ads = std::make_shared<Ads>();
};

TEST_F(AdMobScTest, WithoutTheAdServiceLoadsSayBadAndShowsSayNor) {
    ads->supportedFlag = false;
    services::Providers::install(std::static_pointer_cast<services::AdService>(ads));
    enterScene();
    key(test::kF1);
    key(test::kF2);
    key(test::kF3);
    EXPECT_EQ(harness->trace,
              (std::vector<std::string>{"[Ludora] AdMob bad", "[Ludora] AdMob nor", "[Ludora] AdMob bad"}));
    // The scene notices that ads are unsupported before it calls the service, so nothing is
    // recorded.
    EXPECT_TRUE(ads->calls.empty());
}

TEST_F(AdMobScTest, LoadsPassTheirFlagAndOnlyAReadyInterstitialIsShown) {
    services::Providers::install(std::static_pointer_cast<services::AdService>(ads));
    enterScene();
    key(test::kF2);  // nothing loaded yet
    key(test::kF1);
    key(test::kF3);
    ads->ready = true;
    key(test::kF2);
    EXPECT_EQ(harness->trace, (std::vector<std::string>{"[Ludora] AdMob nor", "[Ludora] AdMob ok",
                                                        "[Ludora] AdMob ok", "[Ludora] AdMob red"}));
    // F2 was pressed twice, but the press before the ad was ready did not reach the service. F1
    // loads with keep, F3 with show.
    EXPECT_EQ(ads->calls, (fakes::Calls{load(false), load(true), "show"}));
}

TEST_F(AdMobScTest, ARefusedLoadIsLoggedAndTheSceneGoesOn) {
    ads->loadError = "already loading";
    services::Providers::install(std::static_pointer_cast<services::AdService>(ads));
    enterScene();
    key(test::kF1);
    EXPECT_TRUE(tracedPart("already loading"));
    // A later key must still be handled after the refusal.
    key(test::kF2);
    EXPECT_TRUE(traced("[Ludora] AdMob nor"));
}

TEST_F(AdMobScTest, BackWithoutABackTargetWritesItsTraceLine) {
    enterScene();
    consoleBack();
    EXPECT_TRUE(traced("function test call by the debug console TestBack"));
    // With nowhere to go back to, the scene stays the current one.
    EXPECT_EQ(std::string(Ludora::LuLudora::scene()->QualifiedTypeName()), Vx::AdMobSc::kQualifiedName);
}

}  // namespace
