// The waves of the Twister level: enemies, coins, delays and winds, and its bonus waves.
#include <gtest/gtest.h>

#include <numbers>

#include "game/Gll/Entity/Ennemy/MissileChain.h"
#include "game/Gll/Entity/Hero/HeroPlane.h"
#include "tests/game/Scene/Game/Survival/SurvivalFixture.h"

namespace {

using test::Types;

// Zero cannot serve as the marker, because a wave may set the velocity to 0 to calm the world.
constexpr double kNone = -1;  // no change of the world force in this wave
constexpr double kPi = std::numbers::pi;

struct Row {
    int wave;
    double after;  // seconds since the previous wave
    Types enemies;
    int coins;        // at the lowest draws
    double velocity;  // the wind's velocity at the lowest draws, or kNone
};

// Reads the wind through the tween that carries it, so a test learns both whether a wave changed
// the world force and towards which velocity.
class TwisterModeTest : public test::SurvivalTest {
  protected:
    // The velocity of a world-force change made in the last step, or kNone.
    double windOfLastStep() {
        const auto& tween = game->_tweenWorldForceSc;
        // A tween added in the step just run still stands at time 0. One with time on it belongs
        // to an earlier wave, and one outside the juggler is not running; both count as no change.
        // The reading is therefore valid just after the wave's step, before the clock moves again.
        if (!game->_gpuJuglerEnnemies->contains(tween.get()) || tween->currentTime() > 0) return kNone;
        return tween->endValue("_velocityWorldForce");
    }
};

// Every draw at its lowest (the wind's angle is then −π), no bonus item owned.
TEST_F(TwisterModeTest, EachWaveOfTheTablePlacesItsEnemiesCoinsAndWinds) {
    drawLowest();
    // With no item owned the bonus waves add nothing, so the table holds the plain enemies and
    // coins.
    ownItems({});
    enterGame("Twister");
    const Types none;
    const Types chain{{"MissileChain", 1}}, mine{{"Mine", 1}}, chainAndMine{{"MissileChain", 1}, {"Mine", 1}};
    const auto reds = [](int n) { return Types{{"MissileRed01", n}}; };
    const auto reds2 = [](int n) { return Types{{"MissileRed02", n}}; };
    // Where coins are written as a sum, the first number is what the waves before carried and the
    // second what the later ones carry: wave 52 has 3 + 5, after waves of 3 and before waves of 5.
    // From wave 9 to 27 the waves come in a burst, one second apart after the first, and coins
    // fall on every third one. A velocity of 0 at waves 9, 35, 52 and 72 is a real change that
    // ends the wind.
    const Row rows[] = {
        {1, 1, reds(1), 1, kNone},
        {2, 6, reds(2), 1, kNone},
        {3, 6, {{"MissileRed01", 3}, {"Mine", 1}}, 1, kNone},
        {4, 6, {{"MissileRed01", 1}, {"Mine", 1}}, 1 + 2, 1.4},
        {5, 5, reds(3), 2, kNone},
        {6, 5, reds(3), 2, kNone},
        {7, 5, reds(3), 2, kNone},
        {8, 7, reds(8), 2, kNone},
        {9, 7, chainAndMine, 2 + 2, 0},
        {10, 1, chain, 0, kNone},
        {11, 1, chainAndMine, 0, kNone},
        {12, 1, chain, 2, kNone},
        {13, 1, chainAndMine, 0, kNone},
        {14, 1, none, 0, kNone},
        {15, 1, none, 2, kNone},
        {16, 1, mine, 0, kNone},
        {17, 1, mine, 0, kNone},
        {18, 1, none, 2, kNone},
        {19, 1, mine, 0, kNone},
        {20, 1, mine, 0, kNone},
        {21, 1, chainAndMine, 2, 1.4},
        {22, 1, chain, 0, kNone},
        {23, 1, chain, 0, kNone},
        {24, 1, none, 2, kNone},
        {25, 1, mine, 0, kNone},
        {26, 1, none, 0, kNone},
        {27, 1, {{"MissileRed01", 1}, {"Mine", 1}}, 2, 1.2},
        {28, 4, reds(1), 2, kNone},
        {29, 4, reds(2), 2, kNone},
        {30, 4, {{"MissileRed01", 2}, {"Mine", 1}}, 2, 1.2},
        {31, 4, reds(3), 2, kNone},
        {32, 4, reds(3), 2, kNone},
        {33, 4, {{"MissileRed01", 4}, {"Mine", 1}}, 2, 1.2},
        {34, 4, reds(4), 2, kNone},
        {35, 4, reds2(1), 2 + 3, 0},
        {36, 3, reds2(1), 3, kNone},
        {37, 3, {{"MissileRed01", 3}, {"Mine", 1}}, 3, kNone},
        {38, 3, reds2(1), 3, kNone},
        {39, 3, {{"MissileRed01", 5}, {"Mine", 1}}, 3, kNone},
        {40, 3, reds2(1), 3, kNone},
        {41, 3, {{"MissileRed01", 7}, {"Mine", 1}}, 3, kNone},
        {42, 3, {{"MissileBlack01", 1}}, 3 + 3, 1.2},
        {43, 3, reds2(3), 3, kNone},
        {44, 3, {{"MissileRed01", 3}, {"Mine", 2}}, 3, 1.2},
        {45, 3, reds2(3), 3, kNone},
        {46, 3, {{"MissileRed01", 4}, {"Mine", 2}}, 3, 1.2},
        {47, 3, reds2(3), 3, kNone},
        {48, 3, {{"MissileRed01", 5}, {"Mine", 2}}, 3, 1.2},
        {49, 3, reds2(3), 3, kNone},
        {50, 3, {{"MissileRed01", 6}, {"Mine", 2}}, 3, 1.2},
        {51, 3, reds2(3), 3, kNone},
        {52, 3, {{"MissileBlack01", 2}}, 3 + 5, 0},
        {53, 5, reds2(2), 5, kNone},
        {54, 3, {{"MissileRed02", 3}, {"Mine", 1}}, 5, kNone},
        {55, 3, reds2(3), 5, kNone},
        {56, 3, {{"MissileRed02", 4}, {"Mine", 1}}, 5, kNone},
        {57, 3, reds2(4), 5, kNone},
        {58, 3, {{"MissileRed02", 5}, {"Mine", 1}}, 5, kNone},
        {59, 3, reds2(5), 5, kNone},
        {60, 3, {{"MissileRed02", 6}, {"Mine", 1}}, 5, kNone},
        {61, 3, reds2(6), 5, kNone},
        {62, 3, {{"MissileBlack01", 1}}, 5, 1.4},
        {63, 3, reds2(8), 5, kNone},
        {64, 3, {{"MissileRed02", 2}, {"Mine", 2}}, 5, 1.4},
        {65, 3, reds2(4), 5, kNone},
        {66, 3, {{"MissileRed02", 2}, {"Mine", 2}}, 5, 1.4},
        {67, 3, reds2(4), 5, kNone},
        {68, 3, {{"MissileRed02", 2}, {"Mine", 2}}, 5, 1.4},
        {69, 3, reds2(4), 5, kNone},
        {70, 3, {{"MissileRed02", 2}, {"Mine", 2}}, 5, 1.4},
        {71, 3, reds2(4), 5, kNone},
        {72, 3, {{"MissileBlack01", 1}}, 5 + 6, 0},
        {73, 3, {{"MissileBlack01", 2}}, 6, kNone},
        {74, 4, {{"MissileBlack01", 3}, {"Mine", 1}}, 6, kNone},
        {75, 4, {{"MissileBlack01", 4}}, 6, kNone},
    };
    // All rows run in one game, each being the wave after the last, so a row cannot be left out or
    // moved without shifting those behind it.
    for (const Row& r : rows) {
        SCOPED_TRACE("wave " + std::to_string(r.wave));
        expectWave({r.wave, r.after, r.enemies, r.coins});
        // This must directly follow the wave's step, since one more step would put time on the
        // tween and turn the reading into kNone.
        EXPECT_DOUBLE_EQ(windOfLastStep(), r.velocity);
        // Wave 21 blows at −π/2, not at the −π that the lowest draw gives elsewhere, so its angle
        // is checked apart.
        if (r.wave == 21) {
            EXPECT_DOUBLE_EQ(game->_tweenWorldForceSc->endValue("_angleRadWorldForce"), -kPi / 2);
        }
    }
}

TEST_F(TwisterModeTest, FromWave87OddWavesCalmTheWorldAndEvenWavesBlow) {
    drawLowest();
    ownItems({});
    enterGame("Twister");
    // Plays 86 waves unchecked, so the next one asked for is wave 87.
    for (int wave = 1; wave < 87; ++wave) nextWave();
    for (int wave = 87; wave <= 92; ++wave) {
        const test::Wave w = nextWave();
        SCOPED_TRACE("wave " + std::to_string(wave));
        // The black missiles grow by one a wave: 87 − 71 = 16 at the start and 21 at wave 92. The
        // cap of 30 would first bind at wave 101, beyond this loop.
        EXPECT_EQ(w.count("MissileBlack01"), std::min(wave - 71, 30));
        EXPECT_DOUBLE_EQ(w.secondsSincePrevious, wave == 87 ? 4 : 3);
        // Odd waves set the velocity to 0 and bring one mine; even waves blow at 1.5 and bring
        // none. The calm is a change made anew each time, hence 0 and not kNone.
        EXPECT_DOUBLE_EQ(windOfLastStep(), wave % 2 == 1 ? 0 : 1.5);
        EXPECT_EQ(w.count("Mine"), wave % 2 == 1 ? 1 : 0);
    }
}

// Waves 9 to 13 each launch one chain missile. They must all join the one shared chain, giving
// five members, and not start a chain per wave.
TEST_F(TwisterModeTest, TheChainMissilesOfTheBurstsJoinOneChainThatChasesThePlane) {
    ownItems({});
    enterGame("Twister");
    for (int wave = 1; wave <= 8; ++wave) nextWave();
    // The chain missiles stay alive from here: only the clock runs.
    for (int wave = 9; wave <= 13; ++wave) game->_gpuJuglerEnnemies->advanceTime(wave == 9 ? 7 : 1);
    // The steps of 7 s and then 1 s match the delays of these waves, so each step launches exactly
    // one. A different count here would make the chain length below meaningless.
    EXPECT_EQ(mode().nbWaveTot(), 13);
    ASSERT_NE(Vx::MissileChain::chain(), nullptr);
    EXPECT_EQ(Vx::MissileChain::chain()->listIChainable().size(), 5u);
    EXPECT_EQ(Vx::MissileChain::chain()->chainTarget(), game->_plane->gpuSprite());
}

TEST_F(TwisterModeTest, BonusWavesSkipTheFirstWaveLevelAndMostBurstWaves) {
    drawLowest();
    // The first list is what is equipped and the second what is owned besides. The defence item is
    // there to show that owning alone brings no bonus.
    ownItems({2}, {3});  // one attack and one defence item owned, only the attack equipped
    enterGame("Twister");
    std::vector<int> withBonus;
    for (int wave = 1; wave <= 30; ++wave) {
        const test::Wave w = nextWave();
        if (w.count("CollectableFireGun") > 0) withBonus.push_back(wave);
        EXPECT_EQ(w.count("CollectableWall"), 0) << "not equipped";
    }
    // Even waves only, the attack being the only equipped kind.
    EXPECT_EQ(withBonus, (std::vector<int>{4, 6, 8, 12, 18, 24, 28, 30}));
}

}  // namespace
