/*
 * Presses the buttons of the "Space" tab and follows the world force and the time scale into the
 * two physics models, that of the enemies and that of the hero. A preset moves angle and velocity
 * over time, so the tests run frames before they compare; a time scale applies at once.
 */
#include "game/Com/Ui/Uc/Debug/UcSpaceDbg.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "framework/Core/Asset/Sfx.h"
#include "tests/game/Com/Ui/Uc/Debug/DebugFixture.h"

namespace {

class UcSpaceDbgTest : public test::DebugTest {
  protected:
    Ludora::Sfx& wind() { return *world->assetGame->GetSfx("Wind01_Mp3_Sfx"); }
};

TEST_F(UcSpaceDbgTest, PresetsMoveBothForceModelsInOneSecondAndOnlyStrongOnesBlow) {
    const double pi = std::numbers::pi;
    const struct {
        const char* label;
        double angle, velocity;
    } presets[] = {
        {"WorldForce_00", 0, 0},   {"bt_WorldForce_45", pi / 4, 1},     {"bt_WorldForce_90", pi / 2, 1.5},
        {"WorldForce_180", pi, 2}, {"bt_WorldForce_M45", -pi / 4, 2.5},
    };
    makeWorld();
    enter();
    for (const auto& preset : presets) {
        SCOPED_TRACE(preset.label);
        // The wind of the preset before may still be playing, and playing() is to tell about this
        // press alone.
        wind().stop();
        pressOn("Space", preset.label);
        // The limit is strict: velocity 1 stays silent, 1.5 blows.
        EXPECT_EQ(wind().playing(), preset.velocity > 1);
        // One frame more than the 60 of a second, so that the move has ended.
        frames(61);
        EXPECT_NEAR(world->_angleRadWorldForce, preset.angle, 1e-9);
        EXPECT_NEAR(world->_velocityWorldForce, preset.velocity, 1e-9);
        for (const Ludora::LuPhysic* model : {&world->_luPhysicEnnemies, &world->_luPhysicHero}) {
            // The force is split into x and y: angle pi with velocity 2 gives wind -2 and gravity
            // 0.
            EXPECT_NEAR(model->windForce(), std::cos(preset.angle) * preset.velocity, 1e-9);
            EXPECT_NEAR(model->gravityForce(), std::sin(preset.angle) * preset.velocity, 1e-9);
        }
    }
}

TEST_F(UcSpaceDbgTest, TimeScalesReachEnemiesAndPlaneAndAPresetInSlowMotionTakesFiveSeconds) {
    makeWorld();
    enter();
    // SlowMow comes last because its 0.2 has to stay in force for the preset below.
    for (const auto& [label, scale] : {std::pair{"SpeedMow", 1.5}, {"NormalMow", 1.0}, {"SlowMow", 0.2}}) {
        SCOPED_TRACE(label);
        pressOn("Space", label);
        EXPECT_DOUBLE_EQ(world->_luPhysicEnnemies.scaleTime(), scale);
        EXPECT_DOUBLE_EQ(world->_luPhysicHero.scaleTime(), scale);
    }
    pressOn("Space", "bt_WorldForce_90");
    frames(61);
    // 61 frames at 0.2 are about 0.2 s of the move; at an even pace the velocity would be near
    // 0.3.
    EXPECT_LT(world->_velocityWorldForce, 0.5);
    // 301 frames in all, which at 0.2 make just over the one second the move needs.
    frames(240);
    EXPECT_NEAR(world->_velocityWorldForce, 1.5, 1e-9);
}

}  // namespace
