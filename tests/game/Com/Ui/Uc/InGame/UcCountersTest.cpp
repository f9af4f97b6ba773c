// The HUD's counters: the party time, the missiles and waves of the party and the player's coins,
// read from the running game at 60 frames a second.
#include <gtest/gtest.h>

#include "game/Com/Ui/Uc/InGame/UcCounters.h"
#include "tests/game/Com/Ui/Uc/InGame/HudFixture.h"

namespace {

class UcCountersTest : public test::HudTest {
  protected:
    // Runs the party clock to `count` frames, the last one through a frame of the world.
    void partyAt(std::uint32_t count) {
        while (world->counterTime.nbElapsedFrame() + 1 < count) world->counterTime.Update();
        frames(1);
    }
};

TEST_F(UcCountersTest, TheTimeShowsMinutesSecondsAndFourDigitMilliseconds) {
    Vx::UcInGame& hud = enterHud();
    EXPECT_EQ(hud.ucTimeCount().value().text(), "unk");
    struct Case {
        std::uint32_t frames;
        const char* shown;
    } cases[] = {
        {1, "00:00:0016"},  // the party clock counts before the counters read it
        {2, "00:00:0033"},
        {59, "00:00:0983"},
        {60, "00:01:0000"},
        {61, "00:01:0016"},
        {3600, "01:00:0000"},
        {3920, "01:05:0333"},
        {60 * 3599 + 59, "59:59:0983"},
        {359999, "99:59:0983"},
        {360000, "100:00:0000"},
    };
    for (const Case& c : cases) {
        partyAt(c.frames);
        EXPECT_EQ(hud.ucTimeCount().value().text(), c.shown) << c.frames;
    }
}

TEST_F(UcCountersTest, EveryStartBeginsTheTimeAndTheMissilesAgain) {
    Vx::UcInGame& hud = enterHud();
    EXPECT_EQ(hud.ucMissileCount().value().text(), "0");
    frames(90);
    world->currentSceneCounter.NbMissileAvoided = 7;
    frames(1);
    EXPECT_EQ(hud.ucTimeCount().value().text(), "00:01:0516");
    EXPECT_EQ(hud.ucMissileCount().value().text(), "7");
    world->Restart();  // Retry: a fresh party
    EXPECT_EQ(hud.ucMissileCount().value().text(), "0");
    frames(1);
    EXPECT_EQ(hud.ucTimeCount().value().text(), "00:00:0016");
}

TEST_F(UcCountersTest, TheMissilesAndWavesFollowThePartysCounters) {
    Vx::UcInGame& hud = enterHud();
    struct Case {
        int avoided, killed, waves;
        const char *missiles, *wavesShown;
    } cases[] = {
        {0, 0, 0, "0", "0"},   {1, 0, 1, "1", "1"},          {3, 2, 2, "5", "2"},
        {0, 12, 7, "12", "7"}, {250, 750, 31, "1000", "31"},
    };
    for (const Case& c : cases) {
        world->currentSceneCounter.NbMissileAvoided = c.avoided;
        world->currentSceneCounter.NbMissileKilled = c.killed;
        world->currentSceneCounter.NbWave = c.waves;
        frames(1);
        EXPECT_EQ(hud.ucMissileCount().value().text(), c.missiles);
        EXPECT_EQ(hud.ucMissileCount().valueShown(), c.avoided + c.killed);
        EXPECT_EQ(hud.ucWaveCount().value().text(), c.wavesShown);
    }
    EXPECT_FALSE(hud.ucWaveCount().visible());  // counted all the same, never shown
}

TEST_F(UcCountersTest, ThePlaneDestroyedStopsTheTimeButTheCoinsStillFollowThePlayer) {
    profile().current_NbCoins = 40;
    Vx::UcInGame& hud = shownHud();
    EXPECT_EQ(hud.ucTpirseBigFrm().text().text(), "40");
    struct Case {
        double coins;
        const char* shown;
    } cases[] = {{41, "41"}, {44, "44"}, {0, "0"}, {123456, "123456"}, {23, "23"}};
    world->counterTime.Pause();  // the generator's pause at the plane's death
    const std::string time = hud.ucTimeCount().value().text();
    for (const Case& c : cases) {
        profile().current_NbCoins = c.coins;  // collected, spent on a continue, won from a gift
        frames(1);
        EXPECT_EQ(hud.ucTpirseBigFrm().text().text(), c.shown);
        EXPECT_EQ(hud.ucTimeCount().value().text(), time);
    }
}

// Their border under the debug switch is GlobalConf's, for every text field of the game.
TEST_F(UcCountersTest, TextsUseTheirFonts) {
    Vx::UcInGame& hud = enterHud();
    struct Text {
        const display::TextField& field;
        const char* font;
        double size;
        display::HAlign align;
    } texts[] = {
        {hud.ucTpirseBigFrm().text(), "BmpOpenSansBold", 23, display::HAlign::Right},
        {hud.ucTimeCount().label(), "OpenSansRegular", 15, display::HAlign::Right},
        {hud.ucTimeCount().value(), "BmpOpenSansBold", 15, display::HAlign::Left},
        {hud.ucMissileCount().label(), "OpenSansRegular", 15, display::HAlign::Right},
        {hud.ucMissileCount().value(), "BmpOpenSansBold", 15, display::HAlign::Left},
        {hud.ucWaveCount().label(), "OpenSansRegular", 15, display::HAlign::Right},
    };
    for (const Text& t : texts) {
        EXPECT_EQ(t.field.fontName(), t.font) << t.field.text();
        EXPECT_EQ(t.field.fontSize(), t.size) << t.field.text();
        EXPECT_EQ(t.field.hAlign(), t.align) << t.field.text();
    }
    EXPECT_EQ(hud.ucTimeCount().label().text(), "Time:");
    EXPECT_EQ(hud.ucMissileCount().label().text(), "Missiles:");
    EXPECT_EQ(hud.ucWaveCount().label().text(), "Waves:");
}

}  // namespace
