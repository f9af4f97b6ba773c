// What the three wave generators share: the score, the wave timer and its clock, the death watch,
// the continue, the restart and the size of the bonus waves.
#include <gtest/gtest.h>

#include "framework/Extension/Uc/LuUcA.h"
#include "game/Com/Ui/Uc/GameOver/UcGameOver.h"
#include "game/Gll/Entity/Hero/HeroPlane.h"
#include "tests/game/Scene/Game/Survival/SurvivalFixture.h"

namespace {

using Ludora::LuUcAStateType;

// The fixture supplies a game whose frames the tests step by hand. These two helpers reach past
// normal play: one sets the party time without running waves, the other ends the plane's lives
// without needing a collision.
class SurvivalModeTest : public test::SurvivalTest {
  protected:
    // The party clock at that many seconds.
    void clockAt(int seconds) {
        // One Update counts as a frame of 1/60 s, so 155 seconds take 9300 calls and the score
        // later reads 155000 ms.
        game->counterTime.Start();
        for (int i = 0; i < seconds * 60; ++i) game->counterTime.Update();
    }
    // The plane loses its last life now; its loss window has passed.
    void killPlane() {
        // Removing exactly the current count empties the lives in one call, whatever the plane
        // started with. The ASSERT leaves just this helper when it fails; the calling test runs
        // on.
        game->_plane->RemoveLife(game->_plane->life());
        ASSERT_EQ(game->_plane->life(), 0);
    }
};

// The clock is read as minutes.seconds, multiplied by 80 on Fulmix, 100 on Twister or 140 on
// Space, then rounded up. So 155 s is 2:35, read as 2.35, which gives 188, 235 and 329; 63 s on
// Fulmix is 1.03 × 80 = 82.4, hence 83. The missiles come on top: on Space 40 avoided at 3 and 10
// killed at 4 add 160, for 489.
TEST_F(SurvivalModeTest, TheScoreReadsTheClockAsMinutesAndSecondsAndWeighsTheMissilesPerLevel) {
    struct Case {
        const char* level;
        int seconds, avoided, killed;
        int timePart, total;
    };
    const Case cases[] = {
        {"Fulmix", 155, 40, 10, 188, 248}, {"Twister", 155, 40, 10, 235, 345},
        {"Space", 155, 40, 10, 329, 489},  {"Fulmix", 63, 0, 0, 83, 83},
        {"Space", 63, 0, 0, 145, 145},     {"Fulmix", 59, 0, 0, 48, 48},
        {"Twister", 59, 0, 0, 59, 59},     {"Space", 59, 0, 0, 83, 83},
        {"Fulmix", 60, 0, 0, 80, 80},      {"Twister", 60, 0, 0, 100, 100},
        {"Space", 60, 1, 1, 140, 147},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.level) + " " + std::to_string(c.seconds) + " s");
        // The best score must equal this case's total, yet the Fulmix totals run 248, 83, 48, 80.
        // Without an empty profile a higher best from an earlier case would still stand.
        profile() = Vx::Player::createEmptyPlayerSavData();
        enterGame(c.level);
        clockAt(c.seconds);
        Vx::SceneCounter& counter = game->currentSceneCounter;
        counter.NbMissileAvoided = c.avoided;
        counter.NbMissileKilled = c.killed;
        mode().ComputeScore(*game);
        EXPECT_EQ(counter.TimePlayed, c.seconds * 1000);
        EXPECT_EQ(counter.Score_TimePlayed, c.timePart);
        EXPECT_EQ(counter.Score_CurrentSceneScore, c.total);
        EXPECT_EQ(counter.LevelWaveMax, 0);
        EXPECT_EQ(profile().dicLevelData["Survival_" + std::string(c.level)].BestPartyPlayed_Score, c.total);
    }
}

// The mode counts the wave in the frame that launches it, while the scene counter still shows the
// old number until the next frame. Code reading NbWave right after a launch sees 0, not 1.
TEST_F(SurvivalModeTest, TheFirstWaveComesOneSecondAfterTheStartAndReachesTheCounterAFrameLater) {
    enterGame("Fulmix");
    frames(59);
    EXPECT_EQ(mode().nbWaveTot(), 0);
    frames(1);
    EXPECT_EQ(mode().nbWaveTot(), 1);
    EXPECT_EQ(game->currentSceneCounter.NbWave, 0);
    frames(1);
    EXPECT_EQ(game->currentSceneCounter.NbWave, 1);
}

// At a time scale of 0.2 a frame advances the wave timer by a fifth, so the 1 s delay takes 300
// frames instead of 60.
TEST_F(SurvivalModeTest, SlowMotionStretchesTheWaveDelayFivefold) {
    enterGame("Space");
    game->setTimeScale(0.2);
    frames(299);
    EXPECT_EQ(mode().nbWaveTot(), 0);
    frames(1);
    EXPECT_EQ(mode().nbWaveTot(), 1);
}

TEST_F(SurvivalModeTest, ADeathIsScoredAtItsFirstFrameAndTheGameOverScreenComesAtThe60th) {
    enterGame("Fulmix");
    frames(30);
    // The party stops after 31 frames, less than a whole second, so the time part is 0 and these 5
    // avoided missiles are the entire score.
    game->currentSceneCounter.NbMissileAvoided = 5;
    killPlane();
    frames(1);
    EXPECT_EQ(mode().frameWaitGameOver(), 1);
    EXPECT_EQ(game->currentSceneCounter.Score_CurrentSceneScore, 5);
    EXPECT_EQ(profile().dicLevelData["Survival_Fulmix"].BestPartyPlayed_Score, 5);
    const auto stoppedAt = game->counterTime.elapsedMilliseconds();
    game->currentSceneCounter.NbMissileAvoided = 9;  // not scored again while dying
    // One frame has passed since the death, so this brings the wait to 59, the last frame before
    // the screen appears.
    frames(58);
    EXPECT_EQ(game->ucGameOver->stateType(), LuUcAStateType::dissapeared);
    EXPECT_FALSE(inTrace("level 99"));
    frames(1);
    EXPECT_EQ(game->ucGameOver->stateType(), LuUcAStateType::appears);
    EXPECT_TRUE(inTrace("level 99"));
    // The first wave was due at frame 60 and 210 frames have now run, so a wave timer still alive
    // would have fired. The wait counter itself runs on past 60.
    frames(120);
    EXPECT_EQ(mode().nbWaveTot(), 0) << "no wave after the death";
    EXPECT_EQ(game->counterTime.elapsedMilliseconds(), stoppedAt);
    EXPECT_EQ(game->currentSceneCounter.Score_CurrentSceneScore, 5);
    EXPECT_EQ(mode().frameWaitGameOver(), 180);
}

TEST_F(SurvivalModeTest, AContinueRunsTheWaveTimerForItsTimeLeftAndASecondDeathScoresTheWholeGame) {
    enterGame("Fulmix");
    frames(30);  // half the first wave's second has run
    game->currentSceneCounter.NbMissileAvoided = 5;
    killPlane();
    frames(100);
    game->Continu();
    EXPECT_EQ(mode().frameWaitGameOver(), 0);
    EXPECT_GT(game->_plane->life(), 0);
    // The timer had spent 30 of its 60 frames when the plane died. The death frame and the 99
    // after it cost it nothing, so the wave comes on the 30th frame after the continue, neither at
    // once nor after a full second.
    frames(29);
    EXPECT_EQ(mode().nbWaveTot(), 0);
    frames(1);
    EXPECT_EQ(mode().nbWaveTot(), 1);

    frames(30);
    game->currentSceneCounter.NbMissileAvoided = 20;
    killPlane();
    frames(1);
    // 31 frames up to the first death, 61 after the continue: 1 s and 533 ms of party time.
    EXPECT_EQ(game->currentSceneCounter.TimePlayed, 1533);
    // 1533 ms reads as 0:01, and 0.01 × 80 = 0.8 is rounded up to 1. The 20 avoided missiles
    // replace the earlier 5 instead of adding to them.
    EXPECT_EQ(game->currentSceneCounter.Score_CurrentSceneScore, 20 + 1);
    EXPECT_EQ(profile().dicLevelData["Survival_Fulmix"].BestPartyPlayed_Score, 21);
}

TEST_F(SurvivalModeTest, ARestartIsAFreshGameWithTheInventoryCountedAgain) {
    drawLowest();
    ownItems({});
    enterGame("Fulmix");
    // Five waves bring the level to 1, so the zero expected after the restart proves a reset.
    for (int wave = 1; wave <= 5; ++wave) nextWave();
    ASSERT_EQ(mode().level(), 1);
    ownItems({2});  // bought and equipped during the game
    game->Restart();
    EXPECT_EQ(mode().level(), 0);
    EXPECT_EQ(mode().nbWaveTot(), 0);
    const test::Wave first = nextWave();
    EXPECT_DOUBLE_EQ(first.secondsSincePrevious, 1);
    EXPECT_EQ(first.count("MissileRed01"), 1);
    // Wave 2 is the first on Fulmix that can carry an attack bonus. Nothing was equipped when the
    // game began, so the gun shows that the restart read the inventory anew.
    EXPECT_EQ(nextWave().count("CollectableFireGun"), 1);
}

// The first wave with an attack bonus: Fulmix 2, Twister 4, Space 4.
TEST_F(SurvivalModeTest, TheBonusSizeFollowsTheNumberOfItemsOwnedOfItsKind) {
    struct Case {
        const char* level;
        int wave;
        int sizes[5];  // for 1 to 5 attack items owned
    };
    const Case cases[] = {
        {"Fulmix", 2, {1, 2, 2, 3, 3}}, {"Twister", 4, {1, 2, 3, 4, 5}}, {"Space", 4, {1, 1, 2, 2, 3}}};
    const int attackRows[] = {2, 6, 8, 9, 10};
    for (const Case& c : cases)
        for (int owned = 1; owned <= 5; ++owned) {
            SCOPED_TRACE(std::string(c.level) + " owning " + std::to_string(owned));
            drawLowest();
            // Row 2 is equipped in each case and the others are merely owned, so the size follows
            // ownership and not equipment. With owned = 3 the range yields {6, 8}; with owned = 1
            // it is empty.
            ownItems({2}, std::vector<int>(attackRows + 1, attackRows + owned));
            enterGame(c.level);
            test::Wave w;
            // Each pass overwrites w, which leaves the bonus wave itself for the count.
            for (int wave = 1; wave <= c.wave; ++wave) w = nextWave();
            EXPECT_EQ(w.count("CollectableFireGun"), c.sizes[owned - 1]);
        }
}

}  // namespace
