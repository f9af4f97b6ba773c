// Slow motion: both time scales at 0.2 for 3 s of real time, its hint on the slowed skeletal
// clock, the scene's hooks, and how it stretches the other attacks.
#include "game/Gll/Entity/Attack/SlowMow.h"

#include <gtest/gtest.h>

#include "game/Gll/Entity/Ennemy/Missile.h"
#include "game/Gll/Entity/Hero/HeroPlane.h"
#include "game/Gll/GameMaster/Placer/Placer.h"
#include "platform/skeleton/BonedArmature.h"
#include "tests/game/Scene/_Base/WorldFixture.h"

namespace {

using Vx::SlowMow;

// Builds the world and enters it before each test, so the pools and force models exist when slow()
// and hint() reach into them. Tests move time with frames(n), 60 frames to a second.
class SlowMowTest : public test::WorldTest {
  protected:
    void SetUp() override {
        test::WorldTest::SetUp();
        makeWorld();
        enter();
    }
    // Takes the first object of the pool, the one a release puts into play here. The cast to a
    // reference throws std::bad_cast if the pool holds another type.
    SlowMow& slow() { return dynamic_cast<SlowMow&>(*world->_poolSlowMow->iPoolableObjects()[0]); }
    const skeleton::BonedArmature& hint() {
        return dynamic_cast<const skeleton::BonedArmature&>(*slow().tapToArmature());
    }
    // As the collision manager releases an attack at the point of a pickup.
    void release(const test::World::PoolPtr& pool, std::string_view type, double x, double y) {
        const display::Point at{x, y};
        Vx::Placer::Place(*pool, type, 1, 2, 0, &at);
    }
    void releaseSlowMotion(double x = 300, double y = 200) {
        release(world->_poolSlowMow, "AttackEmp", x, y);
    }
    void expectScales(double s) {
        EXPECT_DOUBLE_EQ(world->_luPhysicEnnemies.scaleTime(), s);
        EXPECT_DOUBLE_EQ(world->_luPhysicHero.scaleTime(), s);
        EXPECT_DOUBLE_EQ(world->_plane->scaleTime(), s);
        EXPECT_DOUBLE_EQ(dynamic_cast<Vx::Missile&>(*world->_poolMissile->iPoolableObjects()[0]).scaleTime(),
                         s);
    }
};

TEST_F(SlowMowTest, SlowsBothForceModelsToAFifthForThreeSecondsOfRealTime) {
    const int starts = world->slowMowStarts, ends = world->slowMowEnds;
    releaseSlowMotion(300, 200);
    ASSERT_TRUE(slow().isAlive());
    EXPECT_EQ(slow().entityType(), "AttackEmp");
    EXPECT_TRUE(slow().gpuSprite()->visible());
    EXPECT_DOUBLE_EQ(slow().x(), 300);
    EXPECT_DOUBLE_EQ(slow().y(), 200);
    EXPECT_DOUBLE_EQ(slow().waveHolder()->scaleX(), 8);
    EXPECT_DOUBLE_EQ(slow().waveHolder()->alpha(), 0.2);
    expectScales(0.2);
    EXPECT_EQ(world->slowMowStarts - starts, 2);  // born by the placer, then by its own placement
    frames(90);
    // 90 frames are half of the 180, and the wave has gone from 8 to 4, as a straight shrink to 0
    // would.
    EXPECT_NEAR(slow().waveHolder()->scaleX(), 4, 1e-9);
    // 90 + 89 = 179 frames leave it alive and the 180th ends it, 3 s at 60 frames a second. On the
    // slowed clock the same 3 s would take 900 frames.
    frames(89);
    EXPECT_TRUE(slow().isAlive());
    expectScales(0.2);
    frames(1);
    EXPECT_FALSE(slow().isAlive());
    EXPECT_FALSE(slow().gpuSprite()->visible());
    EXPECT_DOUBLE_EQ(slow().gpuSprite()->scaleX(), 1);
    expectScales(1);
    EXPECT_EQ(world->slowMowEnds - ends, 1);
    EXPECT_EQ(world->slowMowStarts - starts, 2);
}

TEST_F(SlowMowTest, ItsHintPlaysTapToKillOnTheSlowedSkeletalClock) {
    EXPECT_EQ(hint().currentAnimation(), "None");
    releaseSlowMotion();
    EXPECT_EQ(hint().currentAnimation(), "TapToKill");
    EXPECT_EQ(slow().gpuSprite()->getChildAt(1), slow().tapToArmature()->display().get());  // over the wave
    EXPECT_FALSE(slow().gpuSprite()->touchable());
    frames(30);
    // 30 frames are 0.5 s of real time, of which the skeletal clock gets a fifth, 0.1 s.
    EXPECT_NEAR(hint().animationTime(), 30 * 0.2 / 60, 1e-9);
    frames(150);
    EXPECT_EQ(hint().currentAnimation(), "None");
}

TEST_F(SlowMowTest, ASecondReleaseWhileItRunsPlacesNothingAndDoesNotProlongIt) {
    releaseSlowMotion(300, 200);
    frames(90);
    // Halfway through the run. The end still falls 90 + 89 + 1 = 180 frames after the first
    // release, not 180 after this one.
    releaseSlowMotion(600, 100);
    EXPECT_DOUBLE_EQ(slow().x(), 300);
    frames(89);
    EXPECT_TRUE(slow().isAlive());
    frames(1);
    EXPECT_FALSE(slow().isAlive());
}

TEST_F(SlowMowTest, TheScenesStartEndsItAtFullSpeed) {
    releaseSlowMotion();
    frames(10);
    const int ends = world->slowMowEnds;
    world->Restart();
    EXPECT_FALSE(slow().isAlive());
    EXPECT_EQ(hint().currentAnimation(), "None");
    expectScales(1);
    EXPECT_EQ(world->slowMowEnds - ends, 1);
    frames(200);
    expectScales(1);
}

TEST_F(SlowMowTest, AttacksReleasedWithItLastLongerInRealTime) {
    struct Case {
        const char* name;
        test::World::PoolPtr pool;
        const char* type;
        // Real frames until death. For the heat source, 180 slowed frames use 0.6 s of its 5 s and
        // the other 4.4 s take 264, giving 444. The wall has 2.4 s left, so 180 + 144 = 324. The
        // EMP's 0.3 s is 18 frames, times five is 90.
        int frames;
    } cases[] = {
        // 0.3 s of the enemies' clock, all of it slowed.
        {"EMP", world->_poolEmp, "AttackEmp", 90},
        // 0.6 s of their 5 s (or 3 s) pass during the 3 s of slow motion.
        {"heat source", world->_poolHeatSource, "AttackHeatSource", 444},
        {"wall", world->_poolWall, "AttackWall", 324},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        releaseSlowMotion();
        release(c.pool, c.type, 500, 300);
        auto& attack = *c.pool->iPoolableObjects()[0];
        ASSERT_TRUE(attack.isAlive());
        frames(c.frames - 1);
        EXPECT_TRUE(attack.isAlive());
        frames(1);
        EXPECT_FALSE(attack.isAlive());
        // The EMP dies at frame 90 with slow motion still running. Releasing again then would
        // place nothing, and the next attack would be slowed for only the rest of it.
        frames(200);  // slow motion over for the next case
    }
}

}  // namespace
