// The waves of the Fulmix level, its coin timer and its bonus waves.
#include <gtest/gtest.h>

#include "game/Gll/Entity/Hero/HeroPlane.h"
#include "tests/game/Scene/Game/Survival/SurvivalFixture.h"

namespace {

using test::Types;

// Plays the Fulmix level in a fixture that sets the owned items, enters the level and moves the
// game on by whole waves, by frames or by small timer steps. What was placed is held in a
// test::Wave and checked by type, position and coin count. Waves follow one another in one running
// game, so a test about a late wave first plays those before it. Coins come from two sources, the
// waves and a separate coin timer, which the tests tell apart.
class FulmixModeTest : public test::SurvivalTest {};

// Every draw at its lowest, no bonus item owned. The coin timer falls on the waves at 9 s, 33 s
// and 45 s and adds its coin to theirs.
TEST_F(FulmixModeTest, EachWaveOfTheTablePlacesItsEnemiesAndCoinsAfterItsDelay) {
    drawLowest();
    ownItems({});
    enterGame("Fulmix");
    // A row holds the wave number, the seconds since the wave before, the enemies and the coins.
    // The delays add up to 1, 9, 17, 25, 33, 37, 41, 45 and 49 s for waves 1 to 9, so changing one
    // early delay also changes which waves the timer's coin joins. At 9 s one of wave 2's two
    // coins is the timer's.
    const test::WaveRow rows[] = {
        {1, 1, {{"MissileRed01", 1}}, 1},
        {2, 8, {{"MissileRed01", 2}}, 2},
        {3, 8, {{"MissileRed01", 3}, {"Mine", 1}}, 1},
        {4, 8, {{"MissileRed01", 2}}, 2},
        {5, 4, {{"Mine", 1}}, 1},
        {6, 4, {{"MissileRed01", 3}}, 2},
        {7, 4, {{"Mine", 1}}, 1},
        {8, 4, {{"MissileRed01", 4}}, 1},
        {9, 4, {}, 2},
        {10, 4, {{"MissileYellow01", 3}}, 0},
        {11, 3, {{"MissileRed01", 1}}, 2},
        {12, 7, {{"MissileYellow01", 3}}, 0},
        {13, 3, {{"MissileRed01", 2}}, 2},
        {14, 7, {{"MissileYellow01", 3}}, 0},
        {15, 3, {{"MissileRed01", 3}}, 2},
        {16, 7, {{"MissileYellow01", 3}}, 0},
        {17, 3, {{"Mine", 1}}, 2},
        {18, 4, {{"MissileRed02", 1}}, 0},
        {19, 3, {{"Mine", 1}}, 2},
        {20, 4, {{"MissileRed02", 2}}, 0},
        {21, 3, {{"Mine", 1}}, 2},
        {22, 4, {{"MissileRed02", 3}}, 0},
        {23, 6, {{"MissileYellow02", 3}}, 2},
        {24, 3, {{"MissileRed02", 1}}, 3},
        {25, 6, {{"MissileYellow02", 4}}, 2},
        {26, 3, {{"MissileRed02", 2}}, 3},
        {27, 6, {{"MissileYellow02", 4}}, 2},
        {28, 3, {{"MissileRed02", 3}}, 3},
        {29, 6, {{"MissileYellow02", 4}}, 2},
        {30, 7, {{"MissileBlack01", 1}}, 4},
        {31, 3, {{"Mine", 1}}, 4},
        {32, 3, {{"MissileBlack01", 1}}, 4},
        {33, 3, {{"MissileYellow02", 3}}, 4},
        {34, 5, {{"MissileBlack01", 2}}, 4},
        {35, 3, {{"Mine", 1}}, 4},
        {36, 3, {{"MissileBlack01", 2}}, 4},
        {37, 3, {{"Mine", 1}}, 4},
        {38, 3, {{"MissileBlack01", 3}}, 4},
        {39, 3, {{"MissileYellow02", 4}}, 4},
        {40, 5, {{"MissileBlack01", 3}}, 4},
        {41, 3, {{"Mine", 1}}, 4},
        {42, 3, {{"MissileBlack01", 4}}, 4},
        {43, 3, {{"Mine", 1}}, 4},
        {44, 3, {{"MissileBlack01", 4}}, 4},
        {45, 3, {{"MissileYellow02", 5}}, 4},
        {46, 5, {{"MissileBlack02", 1}}, 4},
        {47, 4, {{"MissileBlack02", 2}}, 4},
        {48, 4, {{"MissileBlack02", 3}}, 4},
    };
    for (const test::WaveRow& r : rows) {
        SCOPED_TRACE("wave " + std::to_string(r.wave));
        const test::Wave w = expectWave(r);
        for (const test::Placed& p : w.placed) {
            const bool coin = p.type.find("Coin") != std::string::npos;
            EXPECT_EQ(p.state, coin ? 0 : 7) << p.type;
            if (p.type == "Mine") {
                EXPECT_GT(p.y, 450) << "mines come from below";
            }
        }
    }
    EXPECT_EQ(mode().level(), 6);
}

TEST_F(FulmixModeTest, LateWavesAskForOneMoreBlackMissileEachUntilThePoolRunsOut) {
    ownItems({});
    enterGame("Fulmix");
    // Wave 46 is the first with MissileBlack02, so 45 waves are played to reach it.
    for (int i = 1; i < 46; ++i) nextWave();
    for (int i = 0; i < 34; ++i) {
        const test::Wave w = nextWave();
        // The count reaches 30 at i = 29, which is wave 75; waves 76 to 79 then check that it
        // stays there.
        EXPECT_EQ(w.count("MissileBlack02"), std::min(i + 1, 30)) << "wave " << 46 + i;
    }
}

// Coins that fall at moments when no wave comes: the coin timer's.
TEST_F(FulmixModeTest, TheCoinTimerDropsOneCoinEvery3sWhileTheWaveLevelIsBelow2) {
    ownItems({});
    enterGame("Fulmix");
    std::vector<int> coinSeconds;
    // 75 s runs well past the 49 s limit, so a timer that went on would show up with a coin at 51
    // s, between waves 9 and 10.
    for (int step = 1; step <= 75 * 60; ++step) {
        // Clearing before each step means that alive() afterwards holds just what this step
        // placed.
        retireAll();
        const int waves = mode().nbWaveTot();
        game->_gpuJuglerEnnemies->advanceTime(1.0 / 60);
        const test::Wave w{0, alive()};
        // An unchanged wave count rules out a wave's own coins, and with them the timer's coins
        // that fall on a wave.
        if (mode().nbWaveTot() == waves && w.coins() > 0) {
            EXPECT_EQ(w.placed.size(), 1u);
            EXPECT_EQ(w.count("CollectableCoin"), 1);
            // Whole division turns step 180 into 3, and a coin one step late through rounding of
            // 1.0 / 60 still counts as second 3.
            coinSeconds.push_back(step / 60);
        }
    }
    // 9 s, 33 s and 45 s fall on waves; wave level 2 begins at 49 s.
    EXPECT_EQ(coinSeconds, (std::vector<int>{3, 6, 12, 15, 18, 21, 24, 27, 30, 36, 39, 42, 48}));
}

TEST_F(FulmixModeTest, BonusItemsComeFromTheSecondWaveOnButNotInWaves41To45) {
    drawLowest();
    ownItems({2, 3}, {6, 8, 4});  // 3 attack items owned, the gun equipped; 2 defence items, the wall
    enterGame("Fulmix");
    for (int wave = 1; wave <= 46; ++wave) {
        const test::Wave w = nextWave();
        const int attack = w.count("CollectableFireGun"), defence = w.count("CollectableWall");
        SCOPED_TRACE("wave " + std::to_string(wave));
        // The gap doesn't shift the turns: wave 40 brings attack items and so does wave 46, as if
        // waves 41 to 45 had taken theirs.
        if (wave == 1 || (wave >= 41 && wave <= 45)) {
            EXPECT_EQ(attack + defence, 0);
        } else if (wave % 2 == 0) {
            EXPECT_EQ(attack, 2);  // ceil(3 × 0.6)
            EXPECT_EQ(defence, 0);
        } else {
            EXPECT_EQ(defence, 2);  // ceil(2 × 0.6)
            EXPECT_EQ(attack, 0);
        }
    }
}

TEST_F(FulmixModeTest, TheCoinTimerStopsAtTheDeathAndRunsOnForItsTimeLeftAfterAContinue) {
    ownItems({});
    enterGame("Fulmix");
    frames(90);  // half the coin timer's 3 s
    game->_plane->RemoveLife(game->_plane->life());
    frames(1);
    // Wave 1 came at 1 s, within the first 90 frames, so its objects must go before alive() can be
    // expected empty.
    retireAll();
    frames(300);
    EXPECT_TRUE(alive().empty()) << "nothing dropped while the plane is dead";
    game->Continu();
    // 90 frames before the death and 90 after the continue make the 180 frames of 3 s, so the
    // frames spent dead count for nothing. The whole test lasts 481 frames, about 8 s, which ends
    // before wave 2 is due at 9 s.
    frames(89);
    EXPECT_TRUE(alive().empty());
    frames(1);
    const test::Wave dropped{0, alive()};
    EXPECT_EQ(dropped.count("CollectableCoin"), 1);
    EXPECT_EQ(dropped.placed.size(), 1u);
}

}  // namespace
