/*
 * Plays the sandbox scene frame by frame and checks what the console's function keys do to the
 * game world. Sandbox makes some inherited members public so that tests can read them, and
 * enterSandbox installs one as the current scene and runs two frames. The tests then press keys
 * and count live pool objects with alive, or read the wind force. The random generator is shared,
 * so the wind test seeds it again before each press to know the values in advance.
 */
#include "game/SceneTest/VxSandBox/SandBoxSc.h"

#include <gtest/gtest.h>

#include <numbers>

#include "framework/Core/Asset/Sfx.h"
#include "framework/Debug/DebugConsole.h"
#include "game/Com/Ui/Uc/Debug/UcGameSimuDbg.h"
#include "game/Com/Ui/Uc/GameOver/UcGameOver.h"
#include "game/Gll/Entity/Hero/HeroPlane.h"
#include "game/Gll/GameMaster/Placer/Placer.h"
#include "game/Gll/Interface/IPlacable.h"
#include "tests/game/Com/Ui/Uc/Debug/DebugFixture.h"

namespace {

class Sandbox : public Vx::SandBoxSc {
  public:
    using SandBoxSc::_physicSpaceCollision;
    using SandBoxSc::assetGame;
    using SandBoxSc::ucGameSimuDbg;
};

class SandBoxScTest : public test::DebugTest {
  protected:
    // The scene is still owned here during Shutdown and is released before the base fixture is
    // torn down.
    void TearDown() override {
        Ludora::LuLudora::Shutdown();
        sandbox.reset();
        test::DebugTest::TearDown();
    }
    void enterSandbox() {
        sandbox = std::make_shared<Sandbox>();
        Ludora::LuLudora::setScene(sandbox);
        frames(2);
    }
    // An empty type matches every live object and skips the cast, so a pool can be counted without
    // its objects being IPlacable. With a type, a live object that is not IPlacable makes the cast
    // throw.
    static int alive(const Vx::BaseGameSc::PoolPtr& pool, std::string_view type = {}) {
        int n = 0;
        for (const auto& object : pool->iPoolableObjects())
            n += object->isAlive() &&
                 (type.empty() || dynamic_cast<const Vx::IPlacable&>(*object).entityType() == type);
        return n;
    }
    std::shared_ptr<Sandbox> sandbox;
};

TEST_F(SandBoxScTest, AGameWorldOfTheLastLevelWithoutAPartyRegisteredOnTheConsole) {
    enterSandbox();
    EXPECT_EQ(sandbox->sceneContext().sceneType, "SandBox");
    ASSERT_TRUE(sandbox->sceneContext().gamePartyContext);
    EXPECT_EQ(sandbox->sceneContext().gamePartyContext->level, "");
    EXPECT_EQ(sandbox->backgroudType, "Survival_Fulmix");  // a new profile's level
    EXPECT_NE(sandbox->_poolCloud, nullptr);
    EXPECT_EQ(Ludora::LuConsole::sceneDebuged.get(), sandbox.get());
    EXPECT_EQ(Ludora::LuConsole::objectAttachedToJoystick.get(), sandbox.get());
    EXPECT_EQ(Ludora::LuConsole::physicSpace.get(), sandbox->_physicSpaceCollision.get());
    EXPECT_EQ(sandbox->color(), 0x000000u);
    EXPECT_TRUE(sandbox->_plane->isAlive());
}

TEST_F(SandBoxScTest, FunctionOneShowsThePanelForGoodAndFunctionTwoDoesNotHideIt) {
    enterSandbox();
    EXPECT_FALSE(sandbox->ucGameSimuDbg->visible());
    key(test::kF1);
    EXPECT_TRUE(sandbox->ucGameSimuDbg->visible());
    // A second press must leave the panel shown: the key is no toggle.
    key(test::kF1);
    key(test::kF2);
    consoleBack();  // no back target: the sandbox's own Back, which does nothing
    EXPECT_TRUE(sandbox->ucGameSimuDbg->visible());
    EXPECT_EQ(Ludora::LuLudora::scene(), sandbox.get());
}

TEST_F(SandBoxScTest, FunctionTwoPlacesAFireGunAndFiveAnnouncedRedMissilesUntilThePoolIsFull) {
    enterSandbox();
    key(test::kF2);
    EXPECT_EQ(alive(sandbox->_poolCollectable, "CollectableFireGun"), 1);
    EXPECT_EQ(alive(sandbox->_poolMissile, "MissileRed01"), 5);
    EXPECT_EQ(alive(sandbox->_poolAlert), 5);
    for (const auto& object : sandbox->_poolMissile->iPoolableObjects()) {
        if (object->isAlive()) {
            EXPECT_EQ(dynamic_cast<const Vx::IPlacable&>(*object).state(), 7);
        }
    }

    // Five missiles are alive from the key, and 25 more make 30. The next press then still adds a
    // fire gun but no missile.
    Vx::Placer::Place(*sandbox->_poolMissile, "MissileRed01", 25, 16, 7);
    ASSERT_EQ(alive(sandbox->_poolMissile), 30);
    key(test::kF2);
    EXPECT_EQ(alive(sandbox->_poolCollectable, "CollectableFireGun"), 2);
    EXPECT_EQ(alive(sandbox->_poolMissile), 30);
}

TEST_F(SandBoxScTest, FunctionThreeBlowsARandomStrongWindAndAgainRestartsFromWhereItIs) {
    enterSandbox();
    struct Force {
        double angle, velocity;
    };
    // The draws function 3 makes on a seed, and the seed set again for it.
    auto drawnOn = [](std::uint64_t seed) {
        Ludora::LuMath::SetRandomSeed(seed);
        // Braces evaluate from left to right, so the angle is drawn before the velocity. As
        // arguments of a function call the order would be unspecified and the two draws could
        // swap.
        Force f{Ludora::LuMath::RandomRange(-std::numbers::pi, std::numbers::pi),
                Ludora::LuMath::RandomRange(2, 3)};
        Ludora::LuMath::SetRandomSeed(seed);
        return f;
    };
    auto& wind = *sandbox->assetGame->GetSfx("Wind01_Mp3_Sfx");
    for (std::uint64_t seed : {5, 6, 7, 8}) {
        const Force f = drawnOn(seed);
        EXPECT_GE(f.velocity, 2);
        EXPECT_LT(f.velocity, 3);
        // Stopped first, so that playing afterwards proves this press started the sound.
        wind.stop();
        key(test::kF3);
        EXPECT_TRUE(wind.playing());
        // The wind is halfway after 30 frames, as checked below, so 61 frames carry it past the
        // end of the change and the values must equal the targets.
        frames(61);
        EXPECT_NEAR(sandbox->_angleRadWorldForce, f.angle, 1e-9);
        EXPECT_NEAR(sandbox->_velocityWorldForce, f.velocity, 1e-9);
    }
    const Force from{sandbox->_angleRadWorldForce, sandbox->_velocityWorldForce};
    const Force towards = drawnOn(9);
    key(test::kF3);
    frames(30);
    const double halfway = sandbox->_velocityWorldForce;
    // The change is linear: from 2.2 to 2.8 it stands at 2.5. Both velocities lie in [2, 3), so
    // one frame of 60 moves less than 0.017 and the tolerance covers about three frames.
    EXPECT_NEAR(halfway, (from.velocity + towards.velocity) / 2, 0.05);
    const Force last = drawnOn(10);
    key(test::kF3);
    frames(1);
    // One frame of a restarted change covers a sixtieth of the remaining distance, and the
    // tolerance is twice that. With halfway at 2.5 and a target of 2.9 it is 0.4 / 30, about
    // 0.013.
    EXPECT_NEAR(sandbox->_velocityWorldForce, halfway, std::abs(last.velocity - halfway) / 30);
    frames(60);
    EXPECT_NEAR(sandbox->_angleRadWorldForce, last.angle, 1e-9);
    EXPECT_NEAR(sandbox->_velocityWorldForce, last.velocity, 1e-9);
}

TEST_F(SandBoxScTest, ADeadPlaneStaysDeadAndNoGameOverFollows) {
    enterSandbox();
    // Loops until life reaches zero instead of counting hits, so the test does not depend on the
    // plane's starting life.
    while (sandbox->_plane->life() > 0) {
        frames(4);
        sandbox->_plane->RemoveLife(1);
    }
    // Leaves 120 frames in which a delayed revival or game over would show.
    frames(120);
    EXPECT_FALSE(sandbox->_plane->isAlive());
    EXPECT_EQ(sandbox->ucGameOver->stateType(), Ludora::LuUcAStateType::dissapeared);
}

}  // namespace
