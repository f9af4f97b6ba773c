// The wind disc: the arrow turned to the world force, the calm symbol while it has no horizontal part.
#include <gtest/gtest.h>

#include <numbers>

#include "game/Com/Ui/Uc/InGame/UcWind.h"
#include "tests/game/Com/Ui/Uc/InGame/HudFixture.h"

namespace {

constexpr double kPi = std::numbers::pi;

class UcWindTest : public test::HudTest {};

TEST_F(UcWindTest, TheArrowTurnsToTheForceAndShowsCalmOnlyWithoutHorizontalForce) {
    Vx::UcWind& wind = enterHud().ucWind();
    EXPECT_FALSE(wind.showsWind());  // read once when built: no force yet
    EXPECT_DOUBLE_EQ(wind.arrow().rotation(), 0);
    struct Case {
        double angle, velocity;
        bool wind;
        double rotation;
    } cases[] = {
        {0, 2, true, 0},
        {kPi, 1, true, kPi},
        {-kPi / 4, 3, true, -kPi / 4},
        // Straight down: cos(π/2) leaves a tiny horizontal part, so it is wind.
        {kPi / 2, 2, true, kPi / 2},
        {-kPi / 2, 0.5, true, -kPi / 2},
        // No strength: the calm symbol, turned to the angle all the same.
        {1.0, 0, false, 1.0},
        {0, 0, false, 0},
    };
    for (const Case& c : cases) {
        world->_luPhysicEnnemies.setWorldForce(c.angle, c.velocity);
        EXPECT_EQ(wind.showsWind(), c.wind) << c.angle << " " << c.velocity;
        EXPECT_NEAR(wind.arrow().rotation(), c.rotation, 1e-12) << c.angle << " " << c.velocity;
    }
}

TEST_F(UcWindTest, ATweenedChangeTurnsTheArrowSmoothlyOnTheEnemiesClock) {
    Vx::UcWind& wind = shownHud().ucWind();
    world->setWorldForceTweened(kPi / 2, 2);
    frames(30);
    EXPECT_NEAR(wind.arrow().rotation(), kPi / 4, 1e-9);
    EXPECT_TRUE(wind.showsWind());
    frames(30);
    EXPECT_NEAR(wind.arrow().rotation(), kPi / 2, 1e-9);
    world->setTimeScale(0.2);  // slow motion: the change takes five times longer
    world->setWorldForceTweened(0, 0);
    frames(150);
    EXPECT_NEAR(wind.arrow().rotation(), kPi / 4, 1e-9);
    frames(150);
    EXPECT_NEAR(wind.arrow().rotation(), 0, 1e-9);
    EXPECT_FALSE(wind.showsWind());
}

TEST_F(UcWindTest, TheArrowTurnsAboutTheDiscsCentre) {
    Vx::UcWind& wind = enterHud().ucWind();
    for (double angle : {0.0, kPi / 3, -2.0}) {
        world->_luPhysicEnnemies.setWorldForce(angle, 1);
        const display::Rectangle disc = wind.disc().getBounds(&stage());
        const display::Rectangle arrow = wind.arrow().getBounds(&stage());
        EXPECT_NEAR(arrow.x + arrow.width / 2, disc.x + disc.width / 2, 1e-9) << angle;
        EXPECT_NEAR(arrow.y + arrow.height / 2, disc.y + disc.height / 2, 1e-9) << angle;
    }
}

TEST_F(UcWindTest, ADisposedDiscNoLongerHearsTheModel) {
    Vx::UcWind& wind = enterHud().ucWind();
    auto& list = world->_luPhysicEnnemies.listEntity;
    ASSERT_NE(std::find(list.begin(), list.end(), &wind), list.end());
    wind.dispose();
    EXPECT_EQ(std::find(list.begin(), list.end(), &wind), list.end());
    world->_luPhysicEnnemies.setWorldForce(1, 1);
    EXPECT_FALSE(wind.showsWind());
}

}  // namespace
