/*
 * Follows the game-over screen frame by frame through its course: title, score and offer come in,
 * the offer is bought or runs out, the game is counted, the gift bar fills, and the row of buttons
 * arrives with the save. Most tests start from a lost survival world built by SetUp and call
 * Appears() themselves; the last class plays a real survival game in which losing the plane brings
 * the screen up. Times are frames at 60 a second, so 0.3 s are 18 frames.
 */
#include "game/Com/Ui/Uc/GameOver/UcGameOver.h"

#include <gtest/gtest.h>

#include "framework/Extension/Uc/LuUcAEvent.h"
#include "game/Com/Ui/Uc/InGame/UcInGame.h"
#include "game/Com/Ui/Uc/InGame/UcTouchPad.h"
#include "game/Com/Ui/Uca/Gift/UcaGift.h"
#include "game/Com/Ui/Uca/Shop/UcaShop.h"
#include "game/Gll/Entity/Hero/HeroPlane.h"
#include "game/Gll/ObjUtil/SavedVolume.h"
#include "tests/game/Com/Ui/Uc/GameOver/GameOverFixture.h"
#include "tests/game/Scene/Game/Survival/SurvivalFixture.h"

namespace {

using Ludora::LuUcAStateType;

class UcGameOverTest : public test::GameOverTest {
  protected:
    // The ad service is installed before the world is built, and the loss comes last because its
    // counters are written into that world.
    void SetUp() override {
        GameOverTest::SetUp();
        withAds();
        enterGame();
        // 10 of the 15 missiles of gift level 1; the game brings exactly the other 5.
        profile().nbMissilesObtainToLevelUp = 10;
        // 3 avoided and 2 killed are 5 missiles for the gift bar, while the score is 3 + 2 * 2 =
        // 7.
        lose(missiles(3, 2));
    }
    struct States {
        int panel, title, score, offer, row;
    };
    States states() {
        return {gameOver().stateType(), gameOver().ucaGmLabel->stateType(), score().stateType(),
                offer().stateType(), row().stateType()};
    }
    // Compared part by part, so that a failure names the block and the frame at which it was out
    // of step.
    static void expectStates(const States& got, const States& want, int frame) {
        EXPECT_EQ(got.panel, want.panel) << "panel at frame " << frame;
        EXPECT_EQ(got.title, want.title) << "title at frame " << frame;
        EXPECT_EQ(got.score, want.score) << "score at frame " << frame;
        EXPECT_EQ(got.offer, want.offer) << "offer at frame " << frame;
        EXPECT_EQ(got.row, want.row) << "row at frame " << frame;
    }
    // Reading the calls also empties the log, so this tells about the time since the last look. It
    // has to be asked exactly once per moment, or a request would be lost to the second question.
    bool loadRequested() {
        const auto calls = adCalls();
        return std::any_of(calls.begin(), calls.end(),
                           [](const std::string& c) { return c.rfind("load", 0) == 0; });
    }
};

// Short names that keep the tables below readable: coming in, up, leaving, gone.
constexpr int A = LuUcAStateType::appears, S = LuUcAStateType::appeared, D = LuUcAStateType::dissapears,
              H = LuUcAStateType::dissapeared;

TEST_F(UcGameOverTest, AnOfferLeftToRunOutLeadsToTheGiftBarAndTheRowFrameByFrame) {
    gameOver().Appears();
    EXPECT_EQ(world->sceneContext().viewName, "GameOver");
    EXPECT_TRUE(traced("TrackView :: Survival>Survival_Fulmix>GameOver"));
    // This look empties the log too, so the banner calls are not seen again by loadRequested().
    EXPECT_EQ(adCalls(), (fakes::Calls{"banner BANNER LEFT BOTTOM", "visible"}));
    EXPECT_FALSE(giftBar().textFieldMissileCount().visible());  // hidden while the offer is up
    EXPECT_TRUE(giftBar().imageMiniGift().visible());

    struct Moment {
        int frame;  // since Appears
        States states;
        bool loadAsked, countdown;
        int games;  // finished survival games in the statistics
        bool redGift, saved, giftOpen;
    };
    // The moments come mostly in pairs, the last frame before a change and the frame of the
    // change, such as 17 and 18. A step that comes one frame early or late therefore fails one of
    // the two.
    const Moment moments[] = {
        {0, {A, A, A, A, H}, false, false, 0, false, false, false},
        {17, {A, A, A, A, H}, false, false, 0, false, false, false},
        {18, {S, S, A, A, H}, true, false, 0, false, false, false},  // 0.3 s
        {29, {S, S, A, A, H}, false, false, 0, false, false, false},
        {30, {S, S, S, A, H}, false, false, 0, false, false, false},  // 0.5 s
        {41, {S, S, S, A, H}, false, false, 0, false, false, false},
        {42, {S, S, S, S, H}, false, true, 0, false, false, false},  // 0.7 s: the countdown runs
        {149, {S, S, S, S, H}, false, true, 0, false, false, false},
        {150, {S, S, S, D, H}, false, false, 0, false, false, false},  // 2.5 s: it ran out
        {167, {S, S, S, D, H}, false, false, 0, false, false, false},
        {168, {S, S, S, H, A}, false, false, 1, false, false, false},  // 2.8 s: the game counts
        {176, {S, S, S, H, A}, false, false, 1, false, false, false},
        {177, {S, S, S, H, A}, false, false, 1, true, false, false},  // 2.95 s: a gift level
        {200, {S, S, S, H, A}, false, false, 1, true, false, false},
        {201, {S, S, S, H, S}, false, false, 1, true, true, false},  // 3.35 s: the row stands
        {212, {S, S, S, H, S}, false, false, 1, true, true, false},
        {213, {H, S, S, H, S}, false, false, 1, false, true, true},  // 3.55 s: the gift panel
    };
    int at = 0;
    for (const Moment& m : moments) {
        // Frames are counted from Appears(), so only the difference is run: none for the first
        // moment, 17 for the second, 1 for the third.
        frames(m.frame - at);
        at = m.frame;
        expectStates(states(), m.states, m.frame);
        EXPECT_EQ(loadRequested(), m.loadAsked) << m.frame;
        EXPECT_EQ(offer().countsDown(), m.countdown) << m.frame;
        EXPECT_EQ(gamesPlayed(), m.games) << m.frame;
        EXPECT_EQ(giftBar().showsRedGift(), m.redGift) << m.frame;
        EXPECT_EQ(saved(), m.saved) << m.frame;
        EXPECT_EQ(world->ucGift->stateType() == LuUcAStateType::appears, m.giftOpen) << m.frame;
    }
    // An offer that ran out is not a continue.
    EXPECT_FALSE(world->continuIsUsed);
    // 10 + 5 missiles reach the 15 of gift level 1.
    EXPECT_EQ(profile().level, 2);
    ASSERT_TRUE(world->ucGift->rewardSc());
    EXPECT_EQ(world->ucGift->rewardSc()->nbReward, 30);  // the reward of gift level 1
    EXPECT_FALSE(gameOver().visible());                  // hidden at once by the group
}

TEST_F(UcGameOverTest, ASecondGameOverOfAContinuedGameShowsNoOfferAndCountsTheGameOnceFrameByFrame) {
    // Enough to pay for the continue.
    profile().current_NbCoins = 100;
    gameOver().Appears();
    // At frame 42 the offer has arrived and stands still, as the table of the test above shows, so
    // the tap finds its button in place.
    frames(42);
    tapOn(*offer().btBuy);  // the first game over ends in a continue
    frames(kSlide);
    ASSERT_TRUE(world->continuIsUsed);
    ASSERT_EQ(gameOver().stateType(), LuUcAStateType::dissapeared);
    // The continued game is not over yet: it must be counted at its real end and not twice.
    ASSERT_EQ(gamesPlayed(), 0);
    gameOver().Appears();
    EXPECT_FALSE(giftBar().textFieldMissileCount().visible());  // still hidden from the first

    struct Moment {
        int frame;
        int offer, row;
        int games;
        bool counterShown, redGift, saved, giftOpen;
    };
    // With no offer to wait for, the steps come sooner: the game is counted at frame 24 instead of
    // 168 and the row stands at 54 instead of 201.
    const Moment moments[] = {
        {0, H, A, 0, false, false, false, false},
        {23, H, A, 0, false, false, false, false},
        {24, H, A, 1, true, false, false, false},  // 0.4 s: the game counts
        {32, H, A, 1, true, false, false, false},
        {33, H, A, 1, true, true, false, false},  // 0.55 s: filled, a gift level
        {53, H, A, 1, true, true, false, false},
        {54, H, S, 1, true, true, true, false},  // 0.9 s: the row stands
        {68, H, S, 1, true, true, true, false},
        {69, H, S, 1, true, false, true, true},  // 1.15 s: the gift panel
    };
    int at = 0;
    for (const Moment& m : moments) {
        frames(m.frame - at);
        at = m.frame;
        EXPECT_EQ(offer().stateType(), m.offer) << m.frame;
        EXPECT_EQ(row().stateType(), m.row) << m.frame;
        EXPECT_EQ(gamesPlayed(), m.games) << m.frame;
        EXPECT_EQ(giftBar().textFieldMissileCount().visible(), m.counterShown) << m.frame;
        EXPECT_EQ(giftBar().showsRedGift(), m.redGift) << m.frame;
        EXPECT_EQ(saved(), m.saved) << m.frame;
        EXPECT_EQ(world->ucGift->stateType() == LuUcAStateType::appears, m.giftOpen) << m.frame;
    }
}

TEST_F(UcGameOverTest, TheAmbienceIsHalvedWhileTheScreenIsUpAndFullAgainWhenItLeaves) {
    world->PlaySoundHamb01();
    const auto ambience = sound("Hamb01_Mp3_Amb");
    // Started by hand and checked first, since the volume is to be read from a sound that is
    // really playing.
    ASSERT_TRUE(ambience->playing());
    const double saved = Vx::SavedVolumeAmb();
    gameOver().Appears();
    // Set in the call itself, before a frame has run; the way back below is as immediate.
    EXPECT_DOUBLE_EQ(ambience->volume(), saved * 0.5);
    frames(60);
    gameOver().Dissapears();
    EXPECT_DOUBLE_EQ(ambience->volume(), saved);
    EXPECT_EQ(gameOver().ucaGmLabel->stateType(), LuUcAStateType::dissapears);
    EXPECT_EQ(score().stateType(), LuUcAStateType::dissapears);
    frames(kSlide);
    EXPECT_EQ(gameOver().stateType(), LuUcAStateType::dissapeared);
    // The veil leaves together with the panel, within the same 18 frames.
    EXPECT_EQ(gameOver().luUcAOverlay()->stateType(), LuUcAStateType::dissapeared);
}

TEST_F(UcGameOverTest, ThePanelsOwnEventsAreTellableFromThoseOfItsBlocks) {
    int own = 0, inner = 0;
    // The events of the blocks reach the panel's listeners too, so a listener that means the panel
    // itself has to compare the target.
    gameOver().addEventListener(Ludora::LuUcAEvent::ON_APPEAR_START,
                                [&](runtime::Event& e) { (e.target() == &gameOver() ? own : inner)++; });
    gameOver().Appears();
    EXPECT_EQ(own, 1);
    // The row is not among them, as it appears only after the offer has gone.
    EXPECT_EQ(inner, 3);  // title, score block, offer
}

TEST_F(UcGameOverTest, TheShopFromTheRowHidesThePanelAndItsVeilAtOnceAndClosingBringsThemBack) {
    gameOver().Appears();
    frames(201);  // the row stands (the gift panel would open 12 frames later: no level this time)
    ASSERT_EQ(row().stateType(), LuUcAStateType::appeared);
    // Kept to show that the row comes back where it stood and does not slide in again.
    const double rowY = row().y();
    tapOn(*row().btShop);
    EXPECT_EQ(gameOver().stateType(), LuUcAStateType::dissapeared);
    EXPECT_FALSE(gameOver().visible());
    EXPECT_FALSE(gameOver().luUcAOverlay()->visible());
    EXPECT_EQ(world->ucShop->stateType(), LuUcAStateType::appears);
    // Closing through the manager brings back what it had put away, here the game-over panel with
    // its veil.
    world->luUcaManagerOneOfAllVisible.doDisparition(*world->ucShop);
    EXPECT_EQ(gameOver().stateType(), LuUcAStateType::appeared);
    EXPECT_TRUE(gameOver().visible());
    EXPECT_TRUE(gameOver().luUcAOverlay()->visible());
    EXPECT_EQ(row().y(), rowY);
    EXPECT_EQ(row().stateType(), LuUcAStateType::appeared);
}

TEST_F(UcGameOverTest, OpenedOverTheHomeWorldItRunsItsCourseWithoutAGameToCount) {
    // Takes the place of the survival world made by SetUp, and with it go the counters of the lost
    // game.
    makeWorld();  // no party: the debug panel may open the screen there
    enter();
    world->luUcaManagerOneOfAllVisible.doApparition(gameOver());
    // As many frames as the longest course above, so that each step that would count a game or
    // fill the bar has had its turn.
    frames(213);
    EXPECT_EQ(row().stateType(), LuUcAStateType::appeared);
    EXPECT_EQ(score().tfBestValue->text(), "0");
    EXPECT_EQ(gamesPlayed(), 0);
    // Still the 10 from SetUp: no missiles were added.
    EXPECT_EQ(profile().nbMissilesObtainToLevelUp, 10);
}

// The screen at its main moments, saved beside the contact sheets for a look.
TEST_F(UcGameOverTest, ItIsDrawnAtItsMainMoments) {
    profile().current_NbCoins = 150;
    profile().nbMissilesObtainToLevelUp = 0;
    withAds(true);
    // Called before each of the three game overs to set the counters anew. The time score is
    // written afterwards into the world's counter alone, so it is drawn on the screen but was no
    // part of the score posted by lose().
    const auto game = [this] {
        lose(missiles(12, 5, 95000));
        world->currentSceneCounter.Score_TimePlayed = 188;
    };
    game();
    gameOver().Appears();
    frames(60);
    snapshot("GameOver_OfferUp");
    tapOn(*offer().btBuy);
    frames(60);
    game();
    gameOver().Appears();
    // At 60 the row stands, since frame 54, and the gift panel, due at 69 in the test above,
    // cannot cover the Retry button yet.
    frames(60);
    snapshot("GameOver_SecondGameOver");
    ASSERT_EQ(row().stateType(), LuUcAStateType::appeared);
    tapOn(*row().btRetry);
    frames(60);
    game();
    gameOver().Appears();
    // Between 201, when the row stands after an offer that ran out, and 213, when a gift panel
    // could take over the screen.
    frames(210);
    snapshot("GameOver_RowUp");
    EXPECT_EQ(row().stateType(), LuUcAStateType::appeared);
}

TEST_F(UcGameOverTest, ItIsDrawnOverTheSpaceLevel) {
    // A second world after the one of SetUp; lose() has to follow, as the counters live in the
    // world.
    enterGame("Space");
    lose(missiles(40, 10, 155000));
    gameOver().Appears();
    frames(210);
    snapshot("GameOver_Space_RowUp");
    EXPECT_EQ(row().stateType(), LuUcAStateType::appeared);
}

// The screen in a real survival game: shown 60 frames after the plane is lost, the touch pad away
// while it is up, a paid continue and a second loss, then Retry.
class GameOverInSurvivalTest : public test::SurvivalTest {
  protected:
    Vx::UcGameOver& gameOver() { return *game->ucGameOver; }
    bool padShown() { return game->uiInGame->ucTouchPad().visible(); }
    // Takes all the life at once. The check that it is 0 shows the loss was accepted, but an
    // ASSERT in a helper ends the helper and not the test that called it.
    void losePlane() {
        frames(4);  // the plane refuses a loss right after the previous one
        game->_plane->RemoveLife(game->_plane->life());
        ASSERT_EQ(game->_plane->life(), 0);
    }
    // Frames with no enemy about: only the test takes the plane's life.
    void calmFrames(int n) {
        // Enemies are retired before each frame and not once, as the running game may send new
        // ones at any time.
        for (int i = 0; i < n; ++i) {
            retireAll();
            frames(1);
        }
    }
    // Bounds are taken in stage coordinates, and the touch begins and ends on the same point in
    // the middle, which makes it a tap.
    void tapOn(const display::DisplayObject& o) {
        auto& stage = Ludora::LuLudora::gpu()->stage();
        const display::Rectangle b = o.getBounds(&stage);
        stage.touchBegan(1, b.x + b.width / 2, b.y + b.height / 2);
        stage.touchEnded(1, b.x + b.width / 2, b.y + b.height / 2);
    }
};

TEST_F(GameOverInSurvivalTest, ALostPlaneBringsTheScreenAContinueResumesAndRetryStartsAgain) {
    profile().current_NbCoins = 100;
    enterGame("Fulmix");
    calmFrames(120);
    losePlane();
    // Stops one frame short of the 60, so that the frame after it pins the moment the screen
    // comes.
    frames(59);
    EXPECT_EQ(gameOver().stateType(), LuUcAStateType::dissapeared);
    frames(1);
    EXPECT_EQ(gameOver().stateType(), LuUcAStateType::appears);
    EXPECT_FALSE(padShown());
    // The offer needs 42 frames to stand, as in the tests above.
    frames(42);
    tapOn(*gameOver().ucaContinu->btBuy);
    // The continue takes effect within the tap, with no frame in between: flag, life, touch pad
    // and coins.
    EXPECT_TRUE(game->continuIsUsed);
    EXPECT_GT(game->_plane->life(), 0);
    EXPECT_TRUE(padShown());
    EXPECT_EQ(profile().current_NbCoins, 0);

    calmFrames(300);  // past the revived plane's protection
    losePlane();
    frames(60);
    EXPECT_EQ(gameOver().ucaContinu->stateType(), LuUcAStateType::dissapeared);  // no second offer
    // 54 frames after the screen came up, the time at which the row stands when there is no offer.
    frames(54);
    ASSERT_EQ(gameOver().ucaBottomButton->stateType(), LuUcAStateType::appeared);
    SDL_Surface* shot = display::renderToSurface(*game, 800, 450, 1);
    display::savePng(shot, std::filesystem::path(VX_CONTACT_DIR) / "GameOver_InSurvival.png");
    SDL_FreeSurface(shot);
    tapOn(*gameOver().ucaBottomButton->btRetry);
    // Retry begins a new game, so the mark of the used continue is gone.
    EXPECT_FALSE(game->continuIsUsed);
    EXPECT_GT(game->_plane->life(), 0);
    EXPECT_TRUE(padShown());
    // The screen slides out for 0.3 s while the new game is already under way.
    frames(18);
    EXPECT_EQ(gameOver().stateType(), LuUcAStateType::dissapeared);
    EXPECT_EQ(gameOver().ucaBottomButton->stateType(), LuUcAStateType::dissapeared);
}

}  // namespace
