/*
 * Runs the gift bar's animation after a game over and checks both what it shows and what it leaves
 * in the profile. A test stores a level and a progress, ends a game with some missiles, calls
 * refreshAnim, then steps frames to the moments when the fill ends and the gift panel opens. The
 * order matters, because refreshAnim adds the missiles of the game just lost to the stored
 * progress. Profile and panel outlive one animation, so a test that runs several closes the panel
 * in between.
 */
#include "game/Com/Ui/Uc/GameOver/UcGiftBar.h"

#include <gtest/gtest.h>

#include "game/Com/Ui/Uca/Gift/UcaGift.h"
#include "tests/game/Com/Ui/Uc/GameOver/GameOverFixture.h"

namespace {

using Ludora::LuUcAStateType;

constexpr int kFill = 9;   // 0.15 s
constexpr int kGift = 36;  // 0.6 s from the level test to the gift panel

class UcGiftBarTest : public test::GameOverTest {
  protected:
    void SetUp() override {
        GameOverTest::SetUp();
        enterGame();
        hush("Pb_Up_Mp3_Sfx");
    }
    // The stored gift state, shown as after the last game over.
    void stored(double level, double progress) {
        // The profile is written first, since refresh shows what it holds, without an animation.
        profile().level = level;
        profile().nbMissilesObtainToLevelUp = progress;
        giftBar().refresh();
    }
    std::string countLine() {
        return giftBar().textFieldMissileCount().text() + "/" + giftBar().textFieldMissileNextGift().text();
    }
};

// The thresholds in the table are 15 at level 1, 30 at level 2 and 5000 at levels 26 and 27. With
// 40 stored and 5 new missiles the line reads 45/15; one level takes off 15 and leaves 30/30,
// which is enough again, yet the level stays at 2 until another game over.
TEST_F(UcGiftBarTest, EachGameOverAddsTheGameFillsTheBarAndPassesAtMostOneLevel) {
    const struct Case {
        const char* name;
        double level, progress;
        int avoided, killed;
        double barAfterFill;  // value
        // The sound goes with new missiles that end at or below the threshold: 15/15 and 4/15 have
        // it, 20/15, 45/15 and a game without missiles do not.
        bool fullBar, upSound, levelUp;
        const char* countAtFill;  // until the gift panel opens
        const char* countAfter;   // shown once the panel has opened (or at the end without a level)
        double levelAfter;
    } cases[] = {
        {"exactly the threshold", 1, 10, 3, 2, 15, true, true, true, "15/15", "0/30", 2},
        {"above the threshold", 1, 10, 6, 4, 15, true, false, true, "20/15", "5/30", 2},
        {"below the threshold", 1, 0, 3, 1, 4, false, true, false, "4/15", "4/15", 1},
        {"no missile", 1, 4, 0, 0, 4, false, false, false, "4/15", "4/15", 1},
        {"two thresholds at once", 1, 40, 5, 0, 15, true, false, true, "45/15", "30/30", 2},
        {"from level 26 on", 26, 4990, 10, 0, 5000, true, true, true, "5000/5000", "0/5000", 27},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        stored(c.level, c.progress);
        lose(missiles(c.avoided, c.killed));
        // Earlier cases have raised the count already, so the check is on the difference.
        const int gamesBefore = gamesPlayed();
        giftBar().refreshAnim();
        EXPECT_EQ(gamesPlayed(), gamesBefore + 1);  // counted whatever the missiles
        EXPECT_TRUE(giftBar().textFieldMissileCount().visible());
        EXPECT_EQ(sound("Pb_Up_Mp3_Sfx")->playing(), c.upSound);
        hush("Pb_Up_Mp3_Sfx");
        frames(kFill);
        EXPECT_DOUBLE_EQ(giftBar().progressBar().value(), c.barAfterFill);
        // A full fill is 2 shorter than the bar. The value stops at the threshold, so 20/15 fills
        // no further than 15/15.
        const double inner = Vx::UcGiftBar::kBarLength - 2;
        EXPECT_EQ(giftBar().progressBar().fillWidth() == inner, c.fullBar);
        frames(4);  // the count has run up
        EXPECT_EQ(countLine(), c.countAtFill);
        EXPECT_EQ(giftBar().showsRedGift(), c.levelUp);
        // The profile has the new level before the panel opens, while the line still shows the old
        // threshold.
        EXPECT_EQ(profile().level, c.levelAfter);
        frames(kGift);
        EXPECT_EQ(countLine(), c.countAfter);
        EXPECT_FALSE(giftBar().showsRedGift());
        EXPECT_EQ(world->ucGift->stateType() == LuUcAStateType::appears, c.levelUp);
        if (c.levelUp) {
            ASSERT_TRUE(world->ucGift->rewardSc());
            // The reward is that of the level just completed: going from 1 to 2 pays
            // GetRewardCoin(1).
            EXPECT_EQ(world->ucGift->rewardSc()->nbReward,
                      Vx::GlobalProperties::bll->GetRewardCoin(static_cast<int>(c.level)).nbReward);
        }
        // Puts the panel away, or the next case could find it still in the appears state.
        world->ucGift->SetHideProperties();
        world->luUcaManagerOneOfAllVisible.doDisparition(*world->ucGift);
        frames(kSlide);
    }
}

// 50 against 15 leaves 35 at level 2, already above its 30. The second refreshAnim adds no missile
// but takes off the 30, which gives level 3 with 5 left.
TEST_F(UcGiftBarTest, AnExcessPassesTheNextLevelAtTheNextGameOverEvenWithoutMissiles) {
    stored(1, 50);
    lose(missiles(0, 0));
    giftBar().refreshAnim();
    frames(kFill + kGift);
    EXPECT_EQ(profile().level, 2);
    EXPECT_EQ(countLine(), "35/30");
    world->luUcaManagerOneOfAllVisible.doDisparition(*world->ucGift);
    frames(kSlide);
    giftBar().refreshAnim();
    frames(kFill);
    EXPECT_EQ(profile().level, 3);
    EXPECT_EQ(profile().nbMissilesObtainToLevelUp, 5);
}

TEST_F(UcGiftBarTest, TheIconGrowsAboutItsCentreAtALevelAndTheCountersHideWhileTheOfferIsUp) {
    stored(1, 14);
    lose(missiles(1, 0));
    giftBar().hideMissileGiftCounter();
    for (const display::TextField* t : {&giftBar().textFieldMissileCount(), &giftBar().textFieldSeparator(),
                                        &giftBar().textFieldMissileNextGift(), &giftBar().labelMissiles()})
        EXPECT_FALSE(t->visible());
    EXPECT_TRUE(giftBar().imageMiniGift().visible());
    EXPECT_TRUE(giftBar().progressBar().visible());
    // Measured on the stage, where growing about a corner instead of the centre would show as a
    // shift.
    const display::Rectangle before = giftBar().imageMiniGift().getBounds(&stage());
    giftBar().refreshAnim();
    frames(kFill + 24);  // the icon's 0.4 s
    const display::Rectangle grown = giftBar().imageMiniGift().getBounds(&stage());
    EXPECT_NEAR(grown.width, before.width * Vx::UcGiftBar::kIconGrowth, 0.01);
    EXPECT_NEAR(grown.x + grown.width / 2, before.x + before.width / 2, 0.01);
    EXPECT_NEAR(grown.y + grown.height / 2, before.y + before.height / 2, 0.01);
    // These 12 frames complete kFill + kGift, by which time the icon is back at its normal size.
    frames(kGift - 24);
    EXPECT_DOUBLE_EQ(giftBar().spriteMiniGift().scaleX(), 1);
}

// The cases lie one frame apart, 44 and 45 frames after refreshAnim. The level is 2 in both; the
// difference is whether the scene's end or the open panel has to pay the 30 coins.
TEST_F(UcGiftBarTest, ASceneThatEndsBeforeTheGiftPanelOpensStillPaysTheLevelsReward) {
    const struct {
        int framesAfterFill;  // before the scene ends
        double coinsAfterEnd;
    } cases[] = {
        {kGift - 1, 30},  // the panel was due a frame later: paid and saved at the end
        {kGift, 0},       // the panel opened: it pays when it is closed
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.framesAfterFill);
        profile().current_NbCoins = 0;
        enterGame();
        stored(1, 14);
        lose(missiles(1, 0));
        giftBar().refreshAnim();
        frames(kFill + c.framesAfterFill);
        ASSERT_EQ(profile().level, 2);
        // With the old save gone, the coins loaded below cannot come from an earlier case.
        std::filesystem::remove(Vx::Bll::SaveFilePath());
        Ludora::LuLudora::setScene(std::make_shared<test::World>());
        EXPECT_EQ(profile().current_NbCoins, c.coinsAfterEnd);
        EXPECT_EQ(Vx::Player::loadPlayerData(Vx::Bll::SaveFilePath()).current_NbCoins, c.coinsAfterEnd);
    }
}

}  // namespace
