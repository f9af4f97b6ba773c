/*
 * Checks the offer to go on with a lost game, either for coins or for watching an interstitial,
 * and the countdown that withdraws it. Most tests bring up the game-over screen, wait until the
 * offer is in place, tap a button and then look at coins, ad calls, sounds and panel states.
 * Buying continues the game at once, while the free way waits for the ad's dismissal. Both end in
 * the same state, which one shared helper checks; a countdown that runs out leaves the game
 * uncontinued.
 */
#include "game/Com/Ui/Uc/GameOver/UcaContinu.h"

#include <gtest/gtest.h>

#include "game/Bll/Model/Player/PlayerEventType.h"
#include "tests/game/Com/Ui/Uc/GameOver/GameOverFixture.h"

namespace {

using Ludora::LuUcAStateType;

constexpr int kInPlace = 42;     // frames from the screen's Appears to the offer in place
constexpr int kCountdown = 108;  // 1.8 s

class UcaContinuTest : public test::GameOverTest {
  protected:
    void SetUp() override {
        GameOverTest::SetUp();
        enterGame();
        lose(missiles(4, 1));
        // The lambda holds this while the player is global, so the id is kept for TearDown to
        // remove the listener before the fixture goes.
        coinListener = Vx::GlobalProperties::player->objEvtDispatcher.addEventListener(
            Vx::PlayerEventType::OnCoinsValueChanged, [this](runtime::Event&) { ++coinEvents; });
        for (const char* name : {"Bt_Buy_Mp3_Sfx", "Bt_Lock_Mp3_Sfx"}) hush(name);
    }
    void TearDown() override {
        Vx::GlobalProperties::player->objEvtDispatcher.removeEventListener(
            Vx::PlayerEventType::OnCoinsValueChanged, coinListener);
        GameOverTest::TearDown();
    }
    // The screen up with the offer counting down.
    void offerInPlace() {
        gameOver().Appears();
        frames(kInPlace);
        ASSERT_TRUE(offer().countsDown());
    }
    // Visibility alone is not enough: a button that was never placed in spriteBt can still report
    // itself visible.
    bool shown(const display::DisplayObject& button) {
        return button.parent() == offer().spriteBt.get() && button.visible();
    }
    // The game went on: continued, the screen and the offer leaving, no row to come.
    void expectTheGameGoesOn() {
        EXPECT_TRUE(world->continuIsUsed);
        // The screen is out of sight at once, although its state is still dissapears and not yet
        // dissapeared.
        EXPECT_FALSE(gameOver().visible());
        EXPECT_EQ(gameOver().stateType(), LuUcAStateType::dissapears);
        EXPECT_EQ(offer().stateType(), LuUcAStateType::dissapears);
        EXPECT_EQ(offer().progressBarContinu().value(), 0);
        // Five seconds, the same wait after which the Retry test finds the row in place, so a row
        // wrongly on its way would be seen.
        frames(300);
        EXPECT_EQ(offer().stateType(), LuUcAStateType::dissapeared);
        EXPECT_EQ(row().stateType(), LuUcAStateType::dissapeared);
        EXPECT_EQ(gamesPlayed(), 0);  // the game is not over
    }

    int coinEvents = 0;
    runtime::ListenerId coinListener = 0;
};

// The price is 100, so 100 coins give the buy button and 99 the locked one. The free button
// depends on a loaded interstitial alone and stands beside the others: with 0 coins and an ad
// ready, locked and free show together.
TEST_F(UcaContinuTest, TheCoinsAndTheLoadedAdChooseTheButtons) {
    const struct {
        double coins;
        bool ads, ready;
        bool buy, locked, free;
    } cases[] = {
        {100, false, false, true, false, false},  // exactly the price
        {99, false, false, false, true, false},
        {250, true, false, true, false, false},  // no interstitial loaded
        {0, true, true, false, true, true},
    };
    for (const auto& c : cases) {
        profile().current_NbCoins = c.coins;
        // Removes the ads of the case before, so that a case without ads really has none.
        services::Providers::clear();
        if (c.ads) withAds(c.ready);
        offer().Appears();
        EXPECT_EQ(shown(*offer().btBuy), c.buy) << c.coins;
        EXPECT_EQ(shown(*offer().btLocked), c.locked) << c.coins;
        EXPECT_EQ(shown(*offer().btFreeCam), c.free) << c.coins;
        EXPECT_EQ(offer().ucPrice->textField->text(), "100") << c.coins;
        EXPECT_EQ(offer().progressBarContinu().value(), 100);
        // The offer comes in and leaves completely, so the next case's Appears starts from the
        // hidden state.
        frames(kInPlace);
        offer().Dissapears();
        frames(kSlide);
    }
}

TEST_F(UcaContinuTest, BuyingWithExactlyThePriceContinuesAndLeavesNoCoin) {
    profile().current_NbCoins = 100;
    withAds();
    offerInPlace();
    // Drops the ad calls made while the offer came in, so the hide checked below is the purchase's
    // own.
    adCalls();
    tapOn(*offer().btBuy);
    EXPECT_EQ(profile().current_NbCoins, 0);
    EXPECT_EQ(coinEvents, 1);
    EXPECT_TRUE(sound("Bt_Buy_Mp3_Sfx")->playing());
    EXPECT_EQ(adCalls(), fakes::Calls{"hidden"});  // the banner
    EXPECT_TRUE(traced("TrackEventUi :: Ui :: Click :: Survival>Survival_Fulmix>GameOver>ContinuBuy"));
    EXPECT_FALSE(offer().countsDown());
    expectTheGameGoesOn();
}

TEST_F(UcaContinuTest, TheLockedButtonOnlySoundsAndTheCountdownGoesOn) {
    profile().current_NbCoins = 99;
    offerInPlace();
    frames(10);
    tapOn(*offer().btLocked);
    EXPECT_TRUE(sound("Bt_Lock_Mp3_Sfx")->playing());
    EXPECT_EQ(profile().current_NbCoins, 99);
    // 10 + 97 makes 107 frames, one short of kCountdown. The offer leaving on the very next frame
    // shows that the tap neither stopped nor restarted the countdown.
    frames(kCountdown - 11);
    EXPECT_EQ(offer().stateType(), LuUcAStateType::appeared);
    frames(1);
    EXPECT_EQ(offer().stateType(), LuUcAStateType::dissapears);
    EXPECT_FALSE(world->continuIsUsed);
}

TEST_F(UcaContinuTest, AFreeContinueWaitsForTheAdToCloseThenResumesTheSoundsAndTakesNoCoin) {
    profile().current_NbCoins = 40;
    withAds(true);
    world->PlaySoundHamb01();
    const auto ambience = sound("Hamb01_Mp3_Amb");
    offerInPlace();
    frames(5);
    const double position = ambience->position();
    adCalls();
    tapOn(*offer().btFreeCam);
    // The order counts: the banner goes before the interstitial shows. The outer parentheses keep
    // the macro from splitting the list at its comma.
    EXPECT_EQ(adCalls(), (fakes::Calls{"hidden", "show"}));
    EXPECT_FALSE(ambience->playing());
    EXPECT_TRUE(traced(">GameOver>ContinuFree"));
    // 216 frames would be enough for the countdown to run out twice.
    frames(kCountdown * 2);  // no countdown while the ad shows
    EXPECT_EQ(offer().stateType(), LuUcAStateType::appeared);
    EXPECT_FALSE(world->continuIsUsed);

    ads->raise(services::ad_events::ScreenDismissed, services::AdKind::Banner);  // not the ad
    EXPECT_FALSE(world->continuIsUsed);
    ads->raise(services::ad_events::ScreenDismissed, services::AdKind::Interstitial);
    EXPECT_TRUE(ambience->playing());
    // An unchanged position shows that the sound was paused and resumed, not started again.
    EXPECT_DOUBLE_EQ(ambience->position(), position);
    // 40 coins are below the price, so this way of continuing cannot have gone through a purchase.
    EXPECT_EQ(profile().current_NbCoins, 40);
    EXPECT_EQ(coinEvents, 0);
    expectTheGameGoesOn();
    ads->raise(services::ad_events::ScreenDismissed, services::AdKind::Interstitial);  // heard once
    EXPECT_EQ(offer().stateType(), LuUcAStateType::dissapeared);
}

// Both ways are under way at once: the ad is open and its dismissal awaited when the purchase
// continues the game. The purchase has to cancel that wait. 120 coins less one price of 100 leave
// 20.
TEST_F(UcaContinuTest, ABuyWhileTheAdIsOpenContinuesOnceAndTheAdsCloseChangesNothing) {
    profile().current_NbCoins = 120;
    withAds(true);
    offerInPlace();
    tapOn(*offer().btFreeCam);
    tapOn(*offer().btBuy);
    ASSERT_TRUE(world->continuIsUsed);
    frames(kSlide);
    world->continuIsUsed = false;  // a later look: the ad's close must not continue again
    ads->raise(services::ad_events::ScreenDismissed, services::AdKind::Interstitial);
    EXPECT_FALSE(world->continuIsUsed);
    EXPECT_EQ(profile().current_NbCoins, 20);
}

}  // namespace
