/*
 * Plays the gift panel frame by frame: it slides in, a tap opens the box, the burst of rays,
 * coins, flash and ribbon follows, and a second tap, the close button or the group of panels sends
 * it away. Closing credits the coins to the profile at once, while the save file is written when
 * the panel has left. The tests therefore depend on exact frame counts: a tap before the slide has
 * ended is ignored, and the file is read after the slide out, except where the group has already
 * hidden the panel. The fixture replaces the runtime's uptime, so the rays turn by a number that
 * the tests set.
 */
#include "game/Com/Ui/Uca/Gift/UcaGift.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>

#include "framework/Extension/Uc/LuUcAEvent.h"
#include "game/Bll/Model/Player/PlayerEventType.h"
#include "game/Com/Ui/Uc/GameOver/UcGameOver.h"
#include "game/Com/Ui/Uca/Gift/Reward.h"
#include "game/Com/Ui/Uca/Shop/UcaShop.h"
#include "platform/runtime/Clock.h"
#include "platform/skeleton/BonedArmature.h"
#include "tests/game/Com/Ui/Uca/PanelFixture.h"

namespace {

using Ludora::LuUcAStateType;
using Vx::Reward;

constexpr int kBurst = 24;  // frames from the opening tap to the burst: 0.4 s

// Casting to a reference throws if the armature is of another kind, so a wrong type fails the test
// instead of giving an empty name.
std::string playing(const skeleton::Armature& armature) {
    return dynamic_cast<const skeleton::BonedArmature&>(armature).currentAnimation();
}

class UcaGiftTest : public test::PanelTest {
  protected:
    void SetUp() override {
        // The base comes first, because the world and the player used below have to exist.
        PanelTest::SetUp();
        runtime::Clock::setUptimeSource([this] { return uptime; });
        gift = world->ucGift.get();
        coinListener = player().objEvtDispatcher.addEventListener(Vx::PlayerEventType::OnCoinsValueChanged,
                                                                  [this](runtime::Event&) { ++coinEvents; });
        // The sounds are silenced, so that playing() later speaks of what the test itself set off.
        for (const char* name : {"Gift_Mp3_Sfx", "Gift_MultiCoins_Mp3_Sfx", "Bt_Out_Mp3_Sfx"}) hush(name);
    }
    void TearDown() override {
        // The source and the listener both hold this fixture's address, so they are detached
        // before it is destroyed, and before the base takes down what they are attached to.
        runtime::Clock::setUptimeSource(nullptr);
        player().objEvtDispatcher.removeEventListener(Vx::PlayerEventType::OnCoinsValueChanged, coinListener);
        PanelTest::TearDown();
    }
    Vx::Player& player() { return *Vx::GlobalProperties::player; }
    double coins() { return profile().current_NbCoins; }
    // Opened and slid in.
    void show(std::int32_t amount) {
        // After kSlide frames the panel has arrived and takes taps; one frame earlier it still
        // ignores them.
        gift->Appears(Reward{"Coins", amount});
        frames(kSlide);
    }
    void tapBand() { tap(400, 300); }
    void tapClose() {
        const auto& bt = *gift->closeButton();
        tap(bt.x() + bt.width() / 2, bt.y() + bt.height() / 2);
    }
    // True only when all three parts have switched over, so false also covers a half-finished
    // state. A test that needs the burst wholly gone has to check the parts one by one.
    bool burstShows() const {
        return gift->rays()->visible() && gift->closeButton()->visible() &&
               !gift->tapTo()->display()->visible();
    }

    Vx::UcaGift* gift = nullptr;
    int coinEvents = 0;
    runtime::ListenerId coinListener = 0;
    std::uint64_t uptime = 0;  // ms, the runtime's clock as the rays read it
};

TEST_F(UcaGiftTest, TheTapOpensTheBoxAndTheBurstFollowsFourTenthsOfASecondLaterFrameByFrame) {
    std::vector<const runtime::EventDispatcher*> starts;
    // The target is recorded rather than counted, because events of the ribbon inside the panel
    // arrive at this listener too.
    gift->addEventListener(Ludora::LuUcAEvent::ON_APPEAR_START,
                           [&](runtime::Event& e) { starts.push_back(e.target()); });
    show(120);
    tapBand();
    EXPECT_TRUE(gift->isOpen());
    EXPECT_EQ(playing(*gift->giftBox()), "Open");

    struct Moment {
        int frame;  // after the tap
        bool burst;
        std::array<bool, 3> emitting;
        double flash;  // alpha of the flash, negative while it is hidden
        int ribbon;
    };
    // The burst falls on frame 24. The flash starts visible at alpha 0, reaches 0.9 six frames
    // later, is down to half of that after three more and is hidden by frame 39. The middle
    // emitter stops before its neighbours. The ribbon needs 18 frames, from 24 to 42, to become
    // appeared.
    const Moment moments[] = {
        {0, false, {false, false, false}, -1, LuUcAStateType::dissapeared},
        {23, false, {false, false, false}, -1, LuUcAStateType::dissapeared},
        {kBurst, true, {true, true, true}, 0, LuUcAStateType::appears},
        {kBurst + 6, true, {true, true, true}, 0.9, LuUcAStateType::appears},
        {kBurst + 9, true, {true, false, true}, 0.45, LuUcAStateType::appears},
        {kBurst + 15, true, {false, false, false}, -1, LuUcAStateType::appears},
        {kBurst + 17, true, {false, false, false}, -1, LuUcAStateType::appears},
        {kBurst + 18, true, {false, false, false}, -1, LuUcAStateType::appeared},
    };
    int at = 0;
    for (const Moment& m : moments) {
        // The table counts from the tap, so only the difference from the previous row is run; the
        // rows must stay in rising order. For the third row that is 24 - 23 = 1 frame.
        frames(m.frame - at);
        at = m.frame;
        SCOPED_TRACE(m.frame);
        EXPECT_EQ(burstShows(), m.burst);
        EXPECT_EQ(sound("Gift_Mp3_Sfx")->playing(), m.burst);
        EXPECT_EQ(sound("Gift_MultiCoins_Mp3_Sfx")->playing(), m.burst);
        for (std::size_t i = 0; i < 3; ++i)
            EXPECT_EQ(gift->coinEmitters()[i]->isEmitting(), m.emitting[i]) << i;
        const auto& flash = *gift->flash()->quad();
        // Alpha 0 counts as visible here: in the burst's first frame the flash is on but still
        // transparent, which differs from the hidden state written as -1.
        EXPECT_EQ(flash.visible(), m.flash >= 0);
        if (m.flash >= 0) {
            EXPECT_NEAR(flash.alpha(), m.flash, 1e-9);
        }
        EXPECT_EQ(gift->ribbon()->stateType(), m.ribbon);
    }
    EXPECT_GT(gift->coinEmitters()[0]->numParticles(), 0);
    EXPECT_EQ(gift->ribbon()->tfAmount()->text(), "120");
    // The panel's own start, then the ribbon's, which bubbles through the panel.
    EXPECT_EQ(starts, (std::vector<const runtime::EventDispatcher*>{gift, gift->ribbon().get()}));
}

TEST_F(UcaGiftTest, TheRaysTurnWithTheRuntimesMillisecondClockOnlyWhileTheBoxIsOpen) {
    uptime = 1000;
    show(10);
    frames(2);
    EXPECT_DOUBLE_EQ(gift->rays()->rotation(), 0);
    tapBand();
    const struct {
        std::uint64_t ms;
        // The angle is 0.0006 radians per millisecond of uptime: 2500 ms gives 1.5, and 10000 ms
        // gives 6, which is written less one full turn.
        double radians;
    } turns[] = {{1000, 0.6}, {2500, 1.5}, {10000, 6 - 2 * std::numbers::pi}};
    for (const auto& t : turns) {
        uptime = t.ms;
        frames(1);
        // The remainder is taken over a full turn, so the check passes whether or not the rotation
        // is kept wrapped.
        EXPECT_NEAR(std::remainder(gift->rays()->rotation() - t.radians, 2 * std::numbers::pi), 0, 1e-9)
            << t.ms;
    }
}

TEST_F(UcaGiftTest, TheGiftOfEachLevelShowsAndCreditsTheLevelsCoins) {
    const struct {
        std::int32_t level, coins;
    } levels[] = {{1, 30},    {5, 150},   {6, 240},   {10, 400},  {11, 660},  {15, 900},
                  {16, 1520}, {20, 1900}, {21, 2730}, {25, 3250}, {26, 5000}, {40, 5000}};
    for (const auto& l : levels) {
        SCOPED_TRACE(l.level);
        const Reward reward = Vx::GlobalProperties::bll->GetRewardCoin(l.level);
        // The profile keeps growing from one level to the next, so each round measures its gain
        // from the values read here.
        const double before = coins();
        const auto gifted = profile().session->Total_nbCoinGifted;
        const auto daily = profile().session->Daily_nbCoinGifted;
        gift->Appears(reward);
        frames(kSlide);
        tapBand();
        frames(kBurst + kSlide);
        EXPECT_EQ(gift->ribbon()->tfAmount()->text(), std::to_string(l.coins));
        // This second tap closes the panel and credits at once; the counters are checked before a
        // further frame runs.
        tapBand();
        EXPECT_EQ(coins() - before, l.coins);
        EXPECT_EQ(profile().session->Total_nbCoinGifted - gifted, l.coins);
        EXPECT_EQ(profile().session->Daily_nbCoinGifted - daily, l.coins);
        // Lets the panel slide out, since the file is written at the end of that.
        frames(kSlide);
        const auto saved = Vx::Player::loadPlayerData(Vx::Bll::SaveFilePath());
        EXPECT_EQ(saved.current_NbCoins, coins());
        EXPECT_EQ(saved.session->Total_nbCoinGifted, profile().session->Total_nbCoinGifted);
        EXPECT_EQ(saved.session->Daily_nbCoinGifted, profile().session->Daily_nbCoinGifted);
    }
}

TEST_F(UcaGiftTest, TheCoinsComeOnceWhicheverWayThePanelCloses) {
    const struct {
        const char* way;
        std::function<void()> close;
        bool outSound;
    } ways[] = {
        {"a second tap after the burst",
         [this] {
             frames(kBurst);
             tapBand();
         },
         false},
        {"a second tap before the burst",
         [this] {
             frames(10);
             tapBand();
         },
         false},
        {"the close button",
         [this] {
             frames(kBurst);
             tapClose();
         },
         true},
        {"the group, twice",
         [this] {
             world->luUcaManagerOneOfAllVisible.doDisparition(*gift);
             world->luUcaManagerOneOfAllVisible.doDisparition(*gift);
         },
         false},
    };
    for (const auto& w : ways) {
        SCOPED_TRACE(w.way);
        // Silenced in every round, so the sound of one way of closing is not taken for that of the
        // next.
        hush("Bt_Out_Mp3_Sfx");
        const double before = coins();
        coinEvents = 0;
        show(75);
        tapBand();
        w.close();
        EXPECT_EQ(coins() - before, 75);
        // The reward is given up in the same call that credits it, and the panel then has nothing
        // left to pay out.
        EXPECT_FALSE(gift->rewardSc());
        EXPECT_EQ(playing(*gift->giftBox()), "Close");
        EXPECT_EQ(sound("Bt_Out_Mp3_Sfx")->playing(), w.outSound);
        // Waits past both the burst's time and the slide out, then asks the closed panel to leave
        // once more. Neither may add coins: the sum stays at 75 and exactly one coin event is
        // counted.
        frames(kBurst + kSlide);
        gift->Dissapears();
        frames(kSlide);
        EXPECT_EQ(gift->stateType(), LuUcAStateType::dissapeared);
        EXPECT_EQ(coins() - before, 75);
        EXPECT_EQ(coinEvents, 1);
    }
}

TEST_F(UcaGiftTest, ClosedWhileTheGroupHidesItTheGiftCreditsBeforeItSaves) {
    show(60);
    tapBand();
    world->luUcaManagerOneOfAllVisible.doApparition(*world->ucShop);  // hides the gift at once
    ASSERT_EQ(gift->stateType(), LuUcAStateType::dissapeared);
    // The panel is already hidden, so there is no slide to wait for: credit and save both happen
    // inside this call. Saving first would leave a file without the 60 coins.
    world->luUcaManagerOneOfAllVisible.doDisparition(*gift);  // completes, and saves, at once
    EXPECT_EQ(coins(), 60);
    const auto saved = Vx::Player::loadPlayerData(Vx::Bll::SaveFilePath());
    EXPECT_EQ(saved.current_NbCoins, 60);
    EXPECT_EQ(saved.session->Total_nbCoinGifted, 60);
    EXPECT_FALSE(gift->isOpen());
}

TEST_F(UcaGiftTest, ATapWhileThePanelSlidesInDoesNothing) {
    gift->Appears(Reward{"Coins", 10});
    // One frame short of the end of the slide; the single frame run further down makes the same
    // tap count.
    frames(kSlide - 1);
    tapBand();
    EXPECT_FALSE(gift->isOpen());
    EXPECT_EQ(playing(*gift->giftBox()), "Wait");
    EXPECT_EQ(playing(*gift->tapTo()), "TapToOpen");
    EXPECT_DOUBLE_EQ(gift->tapTo()->animationTimeScale(), 0.7);
    frames(1);
    tapBand();
    EXPECT_TRUE(gift->isOpen());
}

TEST_F(UcaGiftTest, APanelClosedBeforeItsBurstIsResetAndNoBurstComesAfterIt) {
    show(10);
    tapBand();
    frames(2);
    tapBand();
    frames(kSlide);
    ASSERT_EQ(gift->stateType(), LuUcAStateType::dissapeared);
    // Together with the slide this goes well past the 24 frames after the first tap, so a burst
    // left pending would have shown by now.
    frames(kBurst);
    EXPECT_FALSE(gift->flash()->quad()->visible());
    EXPECT_FALSE(sound("Gift_Mp3_Sfx")->playing());
    EXPECT_EQ(gift->ribbon()->stateType(), LuUcAStateType::dissapeared);
    EXPECT_FALSE(gift->rays()->visible());
    EXPECT_FALSE(gift->isOpen());
}

TEST_F(UcaGiftTest, OpenedThroughTheGroupItHidesTheGameOverAtOnceAndBringsItBackAtTheClosingTap) {
    auto& gameOver = *world->ucGameOver;
    gameOver.SetDiplayProperties();
    world->luUcaManagerOneOfAllVisible.doApparition(*gift, Reward{"Coins", 30});
    EXPECT_EQ(gameOver.stateType(), LuUcAStateType::dissapeared);
    EXPECT_FALSE(gameOver.visible());
    frames(kSlide);
    tapBand();
    frames(kBurst);
    tapBand();
    EXPECT_EQ(gameOver.stateType(), LuUcAStateType::appeared);
    EXPECT_TRUE(gameOver.visible());
    // Still on its way out, not gone: no frame has run since the tap, so the game-over screen
    // returns without waiting for the slide.
    EXPECT_EQ(gift->stateType(), LuUcAStateType::dissapears);
}

TEST_F(UcaGiftTest, ItNamesTheViewOfTheSceneItOpensIn) {
    const struct {
        Vx::SceneContext context;
        const char* view;
    } scenes[] = {
        {{"Home", "Home", std::nullopt}, "TrackView :: Home>Gift"},
        {{"Survival", "InGame", Vx::GamePartyContext{"Survival", "Twister"}},
         "TrackView :: Survival>Survival_Twister>Gift"},
    };
    for (const auto& s : scenes) {
        // Each case has a world of its own, built with its context. The trace is cleared after the
        // building, so the line found below comes from the panel's opening. Without a party the
        // name has just the scene and the view.
        auto other = std::make_shared<test::World>(s.context);
        harness->trace.clear();
        other->ucGift->Appears(Reward{"Coins", 10});
        EXPECT_EQ(other->sceneContext().viewName, "Gift");
        EXPECT_TRUE(std::find_if(harness->trace.begin(), harness->trace.end(),
                                 [&](const std::string& l) { return l.find(s.view) != std::string::npos; }) !=
                    harness->trace.end())
            << s.view;
    }
}

TEST_F(UcaGiftTest, TheProfileIsSavedWhenThePanelHasLeftAndAFailedSaveStillLetsItLeave) {
    show(44);
    // Two taps with no frame between them: the first opens the box, the second closes the panel
    // and credits.
    tapBand();
    tapBand();
    EXPECT_FALSE(std::filesystem::exists(Vx::Bll::SaveFilePath()));
    frames(kSlide);
    EXPECT_EQ(Vx::Player::loadPlayerData(Vx::Bll::SaveFilePath()).current_NbCoins, 44);

    std::filesystem::remove(Vx::Bll::SaveFilePath());
    // A directory that is not empty now stands where the file should be written, which makes the
    // save fail.
    std::filesystem::create_directories(Vx::Bll::SaveFilePath() + "/blocked");
    show(5);
    tapBand();
    tapBand();
    frames(kSlide);
    EXPECT_EQ(gift->stateType(), LuUcAStateType::dissapeared);
    EXPECT_FALSE(gift->giftBox()->display()->visible());
    // 44 from the first gift and 5 from the second: the failed save takes nothing from the profile
    // in memory.
    EXPECT_EQ(coins(), 49);
    std::filesystem::remove_all(Vx::Bll::SaveFilePath());
}

TEST_F(UcaGiftTest, EachSceneStartPutsBackAClosedBoxOfTenCoinsWithNewEmitters) {
    show(300);
    tapBand();
    frames(kBurst + 3);
    // A copy that shares ownership. It keeps the old emitters alive after the restart, so their
    // addresses cannot be reused by the new ones and they can still be asked for their parent.
    const auto old = gift->coinEmitters();
    world->Restart();
    EXPECT_FALSE(gift->isOpen());
    EXPECT_FALSE(gift->giftBox()->display()->visible());
    EXPECT_FALSE(gift->tapTo()->display()->visible());
    EXPECT_EQ(playing(*gift->tapTo()), "None");
    EXPECT_FALSE(burstShows() || gift->rays()->visible() || gift->closeButton()->visible());
    EXPECT_EQ(gift->ribbon()->tfAmount()->text(), "10");
    EXPECT_DOUBLE_EQ(gift->ribbon()->scaleX(), 0);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_NE(gift->coinEmitters()[i], old[i]);
        EXPECT_FALSE(world->defaultJuggler().contains(old[i].get()));
        EXPECT_EQ(old[i]->parent(), nullptr);
        EXPECT_TRUE(world->defaultJuggler().contains(gift->coinEmitters()[i].get()));
        EXPECT_FALSE(gift->coinEmitters()[i]->isEmitting());
    }
}

// Pictures of each moment (build/tests/game/contact/Gift_*.png), with the few pixels that tell
// them apart.
TEST_F(UcaGiftTest, LooksLikeABoxOnABandThenABurstUnderAWinRibbon) {
    // The pixel is 0xRRGGBBAA: red must be high and green low, blue is not looked at.
    const auto red = [](std::uint32_t rgba) { return (rgba >> 24) > 0xC0 && ((rgba >> 16) & 0xFF) < 0x60; };
    show(150);
    frames(20);
    snapshot("Gift_0_closed");
    SDL_Surface* closed = display::renderToSurface(*world, 800, 450, 1);
    EXPECT_TRUE(red(display::pixelAt(closed, 375, 330)));  // the box's body
    tapBand();
    frames(14);
    snapshot("Gift_1_opening");
    // Frame 30 after the tap, when the flash is at its alpha of 0.9.
    frames(kBurst - 14 + 6);
    snapshot("Gift_2_flash");
    SDL_Surface* flash = display::renderToSurface(*world, 800, 450, 1);
    EXPECT_GT(display::pixelAt(flash, 20, 20) >> 24, 0xE8u);  // white over the whole screen
    frames(12);
    snapshot("Gift_3_coins");
    frames(60);
    snapshot("Gift_4_ribbon");
    SDL_Surface* open = display::renderToSurface(*world, 800, 450, 1);
    const auto& ribbon = *gift->ribbon();
    const double left = ribbon.x() - ribbon.ribbon()->boxWidth() / 2;
    EXPECT_TRUE(
        red(display::pixelAt(open, static_cast<int>(left + 22), static_cast<int>(95 + ribbon.y() - 10))));
    // At rotation 0 a ray points right from the band's centre; it is cut at the band's edges, so
    // above the band the world shows as before.
    EXPECT_NE(display::pixelAt(open, 620, 225), display::pixelAt(closed, 620, 225));
    EXPECT_EQ(display::pixelAt(open, 400, 60), display::pixelAt(closed, 400, 60));
    for (SDL_Surface* s : {closed, flash, open}) SDL_FreeSurface(s);
}

}  // namespace
