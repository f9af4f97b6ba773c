// The waves of the Space level, its sides and its bonus turns.
#include <gtest/gtest.h>

#include "tests/game/Scene/Game/Survival/SurvivalFixture.h"

namespace {

// Plays the Space level wave by wave and checks what is placed, from which edge it comes and when
// bonus items appear. The table test pins the random draws to their lowest to get exact counts,
// while the tests about sides check positions that must hold for other draws too. Edges are read
// from coordinates: below 0 is left or top, above 800 is right and above 450 is bottom. Some
// choices last for many waves, so the waves have to be played in order from the first.
class SpaceModeTest : public test::SurvivalTest {};

TEST_F(SpaceModeTest, EachWaveOfTheTablePlacesItsEnemiesAndTripleCoinsAfterItsDelay) {
    drawLowest();
    ownItems({});
    enterGame("Space");
    // The helpers return the pair type that a std::map from string to int holds, so they can stand
    // beside plain braced pairs in one enemy list.
    const auto ast = [](int n) { return std::pair<const std::string, int>{"AsteroidBig", n}; };
    const auto laser = [](int n) { return std::pair<const std::string, int>{"LaserGun", n}; };
    // Coins at the lowest draws: triple coins only.
    const test::WaveRow rows[] = {
        {1, 1, {ast(1), {"MissileBlack01", 1}}, 3},
        {2, 5, {{"MissileBlack01", 2}}, 3},
        {3, 5, {{"MissileBlack01", 3}}, 3},
        {4, 2, {ast(1), {"MissileRed02", 1}}, 6},
        {5, 5, {{"MissileRed01", 2}}, 3},
        {6, 4, {{"MissileRed02", 2}}, 3},
        {7, 4, {ast(1), {"MissileRed01", 3}}, 3},
        {8, 4, {ast(1), {"MissileRed02", 3}}, 3},
        {9, 4, {{"MissileRed01", 4}}, 3},
        {10, 4, {ast(1), {"MissileRed02", 4}}, 3},
        {11, 1, {}, 6},
        {12, 5, {laser(1), {"MissileBlack01", 1}}, 0},
        {13, 3, {{"MissileRed01", 5}}, 3},
        {14, 4, {laser(1), {"MissileRed01", 5}}, 0},
        {15, 4, {laser(1), ast(1)}, 6},
        {16, 3, {{"MissileRed01", 5}}, 3},
        {17, 3, {{"MissileBlack01", 3}}, 3},
        {18, 3, {laser(2), ast(2)}, 3},
        {19, 3, {{"MissileBlack01", 4}}, 3},
        {20, 3, {{"MissileRed01", 6}}, 3},
        {21, 3, {laser(2), ast(3)}, 3},
        {22, 3, {{"MissileRed01", 7}}, 3},
        {23, 3, {{"MissileBlack01", 5}}, 3},
        {24, 3, {laser(2), ast(4)}, 3},
        {25, 3, {{"MissileBlack01", 6}}, 3},
        {26, 3, {{"MissileRed01", 8}}, 3},
        {27, 3, {laser(2), ast(5)}, 3},
        {28, 3, {{"MissileRed01", 9}}, 3},
        {29, 3, {{"MissileBlack01", 7}}, 3},
        {30, 3, {laser(2), ast(6)}, 3},
        {31, 3, {{"MissileBlack01", 8}}, 3},
        {32, 3, {laser(1), ast(1)}, 6},
        {33, 4, {{"MissileBlack02", 3}}, 6},
        {34, 3, {{"MissileBlack02", 4}}, 6},
        {35, 3, {{"MissileBlack02", 5}}, 6},
        {36, 3, {{"MissileBlack02", 6}, ast(2)}, 6},
        {37, 3, {laser(2)}, 6},
        {38, 4, {{"MissileBlack02", 7}}, 6},
        {39, 3, {{"MissileBlack02", 8}}, 6},
        {40, 3, {{"MissileBlack02", 9}, ast(3)}, 6},
        {41, 3, {{"MissileBlack02", 10}}, 6},
        {42, 3, {laser(2)}, 6},
        {43, 4, {{"MissileBlack02", 11}}, 6},
    };
    for (const test::WaveRow& r : rows) {
        SCOPED_TRACE("wave " + std::to_string(r.wave));
        const test::Wave w = expectWave(r);
        // The coin figures of the rows are multiples of 3, and this check makes sure that no
        // single coins help to reach them.
        EXPECT_EQ(w.count("CollectableCoin"), 0);
    }
}

TEST_F(SpaceModeTest, TheFirstWaveComesFromTheTopAndTheRightWhateverTheSideDrawn) {
    for (double draw : {0.0, 0.99}) {
        SCOPED_TRACE(draw);
        // The source is set before the level is entered, so draws made on entering are fixed as
        // well. The lambda copies draw, since a reference would dangle once the loop turn ends.
        Ludora::LuMath::SetRandomSource([draw] { return draw; });
        enterGame("Space");
        const test::Wave w = nextWave();
        for (const test::Placed& p : w.placed) {
            if (p.type == "AsteroidBig") {
                EXPECT_LT(p.y, 0);
            }
            if (p.type == "MissileBlack01") {
                EXPECT_GT(p.x, 800);
            }
        }
        // Without this count the loop above would pass on a wave that placed neither type.
        EXPECT_EQ(w.count("AsteroidBig") + w.count("MissileBlack01"), 2);
    }
}

// Code 19 is left or top, code 20 right or the middle of the bottom edge.
TEST_F(SpaceModeTest, FromWave17EveryBlackMissileComesFromThePairOfSidesDrawnInWave15) {
    enterGame("Space");
    // The sides are drawn in wave 15, so the waves before it are played without being counted.
    for (int wave = 1; wave <= 14; ++wave) nextWave();
    int leftOrTop = 0, rightOrBottom = 0;
    for (int wave = 15; wave <= 45; ++wave)
        for (const test::Placed& p : nextWave().placed) {
            if (p.type != "MissileBlack01" && p.type != "MissileBlack02") continue;
            // A true condition adds 1, so a missile that is both left and above still counts once.
            leftOrTop += p.x < 0 || p.y < 0;
            rightOrBottom += p.x > 800 || p.y > 450;
        }
    // At the lowest draws the table gives 96 black missiles for waves 17 to 43, and waves 44 and
    // 45 add to them. The bound keeps the next check from passing on a handful of missiles, or on
    // none.
    EXPECT_GT(leftOrTop + rightOrBottom, 100);
    // The draw isn't pinned here, so either pair may win; what matters is that the other one stays
    // at zero.
    EXPECT_TRUE(leftOrTop == 0 || rightOrBottom == 0) << leftOrTop << " / " << rightOrBottom;
}

// Laser guns have no placement radius.
TEST_F(SpaceModeTest, LaserGunsPlacedFromTheBottomAndTheTopStandOnTheEdge) {
    enterGame("Space");
    for (int wave = 1; wave <= 11; ++wave) nextWave();
    const auto laserY = [](const test::Wave& w) {
        for (const test::Placed& p : w.placed)
            if (p.type == "LaserGun") return p.y;
        // No laser gun gives -1, which matches neither expected edge, so a missing gun fails the
        // test. It is written -1.0 because both returns of the lambda must have the same type.
        return -1.0;
    };
    EXPECT_DOUBLE_EQ(laserY(nextWave()), 450);  // wave 12
    // Wave 13 has no laser gun and is played only to reach wave 14.
    nextWave();
    EXPECT_DOUBLE_EQ(laserY(nextWave()), 0);  // wave 14
}

TEST_F(SpaceModeTest, BonusKindsTakeTurnsAtEveryEvenWaveEvenWhenNothingIsPlaced) {
    drawLowest();
    ownItems({3}, {4, 7});  // defence only: 3 owned, the wall equipped
    enterGame("Space");
    std::vector<int> withBonus;
    for (int wave = 1; wave <= 12; ++wave) {
        const test::Wave w = nextWave();
        const int walls = w.count("CollectableWall");
        if (walls > 0) {
            withBonus.push_back(wave);
            EXPECT_EQ(walls, 2);  // ceil(3 / 2)
        }
    }
    // Even waves alternate between defence and attack, starting with defence. With no attack item
    // owned, waves 4, 8 and 12 stay empty but still use up their turn; if they didn't, walls would
    // also come in wave 4.
    EXPECT_EQ(withBonus, (std::vector<int>{2, 6, 10}));
}

}  // namespace
