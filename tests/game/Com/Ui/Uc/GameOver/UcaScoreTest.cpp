/*
 * Checks the score block of the game-over screen: the texts it writes from the finished game and
 * the stored bests, its slide into place, and what its leaving does to the gift bar. A test enters
 * a game, ends it with lose() and calls Appears, which fills the texts at that moment. Later
 * changes to the game's counter therefore do not reach the block, while Dissapears reads the
 * profile afresh for the gift bar.
 */
#include "game/Com/Ui/Uc/GameOver/UcaScore.h"

#include <gtest/gtest.h>

#include "tests/game/Com/Ui/Uc/GameOver/GameOverFixture.h"

namespace {

class UcaScoreTest : public test::GameOverTest {};

// The best is the higher of this score and the stored one, and the global value adds up the bests
// of the levels. In the second case 123 is a new best for Space, and with Twister's 300 makes 423.
// In the third, 5 stays below 900, so the sum is 50 + 900 = 950.
TEST_F(UcaScoreTest, ItWritesTheGameTheLevelsBestAndTheSumOfTheBests) {
    const struct Case {
        const char* name;
        const char* level;
        int fulmixBest, twisterBest;  // stored before the game
        Vx::SceneCounter counter;
        const char *score, *best, *global, *time, *avoided, *killed;
    } cases[] = {
        {"a new best of the only level played",
         "Fulmix",
         0,
         0,
         {.NbMissileAvoided = 40,
          .NbMissileKilled = 10,
          .Score_TimePlayed = 188,
          .Score_NbMissileAvoided = 40,
          .Score_NbMissileKilled = 20,
          .Score_CurrentSceneScore = 248},
         "248",
         "248",
         "248",
         "Time = +188",
         "40 Avoided = +40",
         "10 Killed = +20"},
        {"a new best of one level, the other levels summed",
         "Space",
         0,
         300,
         {.NbMissileAvoided = 12,
          .NbMissileKilled = 1,
          .Score_TimePlayed = 83,
          .Score_NbMissileAvoided = 36,
          .Score_NbMissileKilled = 4,
          .Score_CurrentSceneScore = 123},
         "123",
         "123",
         "423",
         "Time = +83",
         "12 Avoided = +36",
         "1 Killed = +4"},
        {"no missile, below the level best",
         "Twister",
         50,
         900,
         {.Score_TimePlayed = 5, .Score_CurrentSceneScore = 5},
         "5",
         "900",
         "950",
         "Time = +5",
         "0 Avoided = +0",
         "0 Killed = +0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Bests left by the case before would otherwise enter the global sum.
        profile().dicLevelData.clear();
        // A zero in the table writes nothing, which leaves that level without a stored best.
        if (c.fulmixBest) levelData("Survival_Fulmix").BestPartyPlayed_Score = c.fulmixBest;
        if (c.twisterBest) levelData("Survival_Twister").BestPartyPlayed_Score = c.twisterBest;
        enterGame(c.level);
        lose(c.counter);
        score().Appears();
        EXPECT_EQ(score().baseGameSc, world.get());
        EXPECT_EQ(score().tfScoreValue->text(), c.score);
        EXPECT_EQ(score().tfBestValue->text(), c.best);
        EXPECT_EQ(score().tfGlobalValue->text(), c.global);
        EXPECT_EQ(score().tfTime->text(), c.time);
        EXPECT_EQ(score().tfMissilesAvoided->text(), c.avoided);
        EXPECT_EQ(score().tfMissilesKilled->text(), c.killed);
    }
}

TEST_F(UcaScoreTest, TheValuesStayAsWrittenWhileShownAndTheBlockSlidesInAfterItsWait) {
    enterGame();
    lose(missiles(3, 1));
    const double hiddenY = score().y();
    score().Appears();
    // Changed after Appears, so the 5 expected at the end proves that the text is not read again
    // from the counter.
    world->currentSceneCounter.Score_CurrentSceneScore = 999;
    // The first 12 frames are the wait, in which the block must not move; the 18 after them are
    // its 0.3 s slide.
    frames(12);  // 0.2 s
    EXPECT_EQ(score().y(), hiddenY);
    frames(18);
    EXPECT_EQ(score().stateType(), Ludora::LuUcAStateType::appeared);
    // In place, the block is centred in a height of 450.
    EXPECT_DOUBLE_EQ(score().y(), (450 - Vx::UcaScore::kHeight) / 2);
    EXPECT_EQ(score().tfScoreValue->text(), "5");
}

TEST_F(UcaScoreTest, LeavingPutsTheGiftBarBackToTheStoredProgress) {
    enterGame();
    profile().nbMissilesObtainToLevelUp = 3;
    lose(missiles(4, 0));
    score().Appears();
    frames(30);
    giftBar().refreshAnim();
    // Long enough for the count to run up from the stored 3 to 7 with the 4 missiles of this game.
    frames(20);
    EXPECT_EQ(giftBar().textFieldMissileCount().text(), "7");
    profile().nbMissilesObtainToLevelUp = 2;  // spent elsewhere meanwhile
    // The bar is checked with no frame in between, so leaving must set it back at once, to the 2
    // now stored and not to the 7 it showed.
    score().Dissapears();
    EXPECT_EQ(giftBar().textFieldMissileCount().text(), "2");
    EXPECT_DOUBLE_EQ(giftBar().progressBar().value(), 2);
}

}  // namespace
