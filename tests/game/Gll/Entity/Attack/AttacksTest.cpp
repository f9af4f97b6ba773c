// The EMP wave, the heat source and the firewall: their pictures, bodies, countdowns and lengths,
// released as the collision manager releases them.
#include <gtest/gtest.h>

#include <SDL.h>

#include <filesystem>
#include <numbers>

#include "framework/Core/Asset/Sfx.h"
#include "game/Gll/Entity/Attack/Emp.h"
#include "game/Gll/Entity/Attack/HeatSource.h"
#include "game/Gll/Entity/Attack/Wall.h"
#include "game/Gll/Entity/Hero/HeroPlane.h"
#include "game/Gll/GameMaster/Placer/Placer.h"
#include "game/Gll/Physic/PhysicCbType.h"
#include "platform/display/RenderToImage.h"
#include "platform/skeleton/BonedArmature.h"
#include "tests/game/Scene/_Base/WorldFixture.h"

namespace {

constexpr double kPi = std::numbers::pi;

// The release helpers put an attack into the world at a given point and, for the single heat
// source and wall, return the object for inspection. The tests then advance the world with frames.
class AttacksTest : public test::WorldTest {
  protected:
    void SetUp() override {
        test::WorldTest::SetUp();
        makeWorld();
        enter();
    }
    template <class T>
    T& first(const test::World::PoolPtr& pool) {
        // Takes the pool's first slot, so it suits pools where the tested object sits there.
        // Casting to a reference throws std::bad_cast on a wrong type instead of giving a null
        // pointer.
        return dynamic_cast<T&>(*pool->iPoolableObjects()[0]);
    }
    static std::string animationOf(const skeleton::Armature& armature) {
        return dynamic_cast<const skeleton::BonedArmature&>(armature).currentAnimation();
    }
    void releaseEmp(int n, double x = 400, double y = 225) {
        const display::Point at{x, y};
        // The point is a local passed by address, so it is valid only until this helper returns.
        Vx::Placer::Place(*world->_poolEmp, "AttackEmp", n, 2, 0, &at);
    }
    Vx::HeatSource& releaseHeatSource(double x, double y) {
        const display::Point at{x, y};
        Vx::Placer::Place(*world->_poolHeatSource, "AttackHeatSource", 1, 2, 0, &at);
        // Placing and setting the birth properties go together. The restart test uses the same
        // pair on a heat source that is already burning, and expects a full countdown at the old
        // position.
        world->_poolHeatSource->GetOneAliveObject()->SetBornProperties();
        return first<Vx::HeatSource>(world->_poolHeatSource);
    }
    Vx::Wall& releaseWall(double x, double y) {
        const display::Point at{x, y};
        // A running wall is ended before it is placed again, which releaseHeatSource does not do.
        // The second release is then expected to move the wall, while a second heat source stays
        // where the first one stands.
        world->_poolWall->iPoolableObjects()[0]->SetDieProperties();
        Vx::Placer::Place(*world->_poolWall, "AttackWall", 1, 2, 0, &at);
        world->_poolWall->GetOneAliveObject()->SetBornProperties();
        return first<Vx::Wall>(world->_poolWall);
    }
    bool inSpace(const Vx::VxEntityBase& e) {
        // Dereferences the body, so it must not be used for an entity without one, such as a
        // finished EMP wave.
        return world->_physicSpaceCollision->contains(*e.physicBody());
    }
};

TEST_F(AttacksTest, AnEmpWaveGrowsFromOneToTwentyTimesInAFifthOfTheFrames) {
    releaseEmp(1, 250, 120);
    auto& emp = first<Vx::Emp>(world->_poolEmp);
    EXPECT_TRUE(world->assetGame->GetSfx("Emp_Mp3_Sfx")->playing());
    EXPECT_DOUBLE_EQ(emp.x(), 250);
    // The frame counts add up to 0, 9, 17 and 18. After n frames the scale is 1 + 19 * n / 18, so
    // 9 frames give 10.5 and 17 give about 18.94. On the 18th the wave dies, hidden and back at
    // scale 1, so the check never sees 20.
    struct Step {
        int frames;
        double scale;
        bool alive;
    } steps[] = {{0, 1, true}, {9, 10.5, true}, {8, 1 + 19.0 * 17 / 18, true}, {1, 1, false}};
    for (const Step& s : steps) {
        frames(s.frames);
        EXPECT_NEAR(emp.gpuSprite()->scaleX(), s.scale, 1e-9) << "after " << s.frames;
        EXPECT_EQ(emp.isAlive(), s.alive);
        EXPECT_EQ(emp.gpuSprite()->visible(), s.alive);
    }
    EXPECT_EQ(emp.physicBody(), nullptr);
}

TEST_F(AttacksTest, FiveEmpWavesAtMostRunAtOnce) {
    // One more than the pool can hold; the sixth request must be dropped without disturbing the
    // others.
    releaseEmp(6);
    int alive = 0;
    for (const auto& wave : world->_poolEmp->iPoolableObjects()) alive += wave->isAlive();
    EXPECT_EQ(alive, 5);
    // All waves end after 18 frames, which frees the first slot for the next release.
    frames(18);
    releaseEmp(1);
    EXPECT_TRUE(world->_poolEmp->iPoolableObjects()[0]->isAlive());
}

TEST_F(AttacksTest, AHeatSourceBurnsFiveSecondsWithItsBodyWhereItWasReleased) {
    Vx::HeatSource& heat = releaseHeatSource(420, 260);
    EXPECT_TRUE(world->assetGame->GetSfx("HeatSource_Mp3_Sfx")->playing());
    ASSERT_TRUE(heat.isAlive());
    ASSERT_TRUE(inSpace(heat));
    const physics::Body& body = *heat.physicBody();
    // Compared as a base-class pointer because that is the form stored; a derived pointer need not
    // have the same address as its base.
    EXPECT_EQ(body.userData(), static_cast<Vx::VxEntityBase*>(&heat));
    EXPECT_EQ(body.callbackType(), Vx::PhysicCbType::CBTYPE_ATTACK());
    ASSERT_EQ(body.shapes().size(), 1u);
    EXPECT_DOUBLE_EQ(body.shapes()[0].radius(), 16);
    EXPECT_EQ(body.shapes()[0].filter(), (physics::InteractionFilter{1, 3}));
    EXPECT_EQ(body.position(), (physics::Vec2{420, 260}));
    EXPECT_EQ(animationOf(*heat.armature()), "Fire");
    EXPECT_EQ(heat.gpuSprite()->getChildAt(0), heat.armature()->display().get());
    EXPECT_DOUBLE_EQ(heat.armature()->display()->x(), -16);
    const auto& bar = heat.countdown().bar();
    EXPECT_TRUE(bar.visible());
    EXPECT_DOUBLE_EQ(bar.value(), 5);
    // The bar spans the body's diameter, 2 * 16 = 32, and starts at -16 so that it is centred. Its
    // y of 20 is 4 beyond the radius.
    EXPECT_DOUBLE_EQ(bar.width(), 32);
    EXPECT_DOUBLE_EQ(bar.x(), -16);
    EXPECT_DOUBLE_EQ(bar.y(), 20);
    // Five seconds last 300 frames, so 150 leave 2.5. After 299 the source still burns, and the
    // 300th puts it out.
    frames(150);
    EXPECT_NEAR(bar.value(), 2.5, 1e-9);
    frames(149);
    EXPECT_TRUE(heat.isAlive());
    frames(1);
    EXPECT_FALSE(heat.isAlive());
    // The body object remains after the end, but it must have left the collision space.
    EXPECT_FALSE(inSpace(heat));
    EXPECT_FALSE(bar.visible());
    EXPECT_EQ(animationOf(*heat.armature()), "None");
}

TEST_F(AttacksTest, ASecondHeatSourceRestartsTheRunningOneWhereItStands) {
    Vx::HeatSource& heat = releaseHeatSource(420, 260);
    // Two of the five seconds are used up, so the full value and the further 300 frames below show
    // a restart rather than a continuation.
    frames(120);
    releaseHeatSource(100, 400);
    EXPECT_DOUBLE_EQ(heat.x(), 420);
    EXPECT_EQ(heat.physicBody()->position(), (physics::Vec2{420, 260}));
    EXPECT_DOUBLE_EQ(heat.countdown().bar().value(), 5);
    frames(299);
    EXPECT_TRUE(heat.isAlive());
    frames(1);
    EXPECT_FALSE(heat.isAlive());
}

TEST_F(AttacksTest, AWallLiesAcrossThePlanesHeadingAtItsBirthOnly) {
    const double headings[] = {0, kPi / 2, -3 * kPi / 4, kPi, 0.3};
    for (double heading : headings) {
        SCOPED_TRACE(heading);
        world->_plane->gpuSprite()->setRotation(heading);
        Vx::Wall& wall = releaseWall(300, 300);
        double expected = heading + kPi / 2;
        // Keeps the expected angle at or below pi. Heading pi gives 3 * pi / 2, which becomes -pi
        // / 2, while heading pi / 2 gives exactly pi and is left as it is.
        if (expected > kPi) expected -= 2 * kPi;
        EXPECT_NEAR(wall.gpuSprite()->rotation(), expected, 1e-12);
        EXPECT_NEAR(wall.physicBody()->rotation(), expected, 1e-12);
        // The plane turns after the release and the wall must not follow, neither in its picture
        // nor in its body.
        world->_plane->gpuSprite()->setRotation(heading + 1);
        frames(5);
        EXPECT_NEAR(wall.gpuSprite()->rotation(), expected, 1e-12);
        EXPECT_NEAR(wall.physicBody()->rotation(), expected, 1e-12);
    }
}

TEST_F(AttacksTest, AWallBurnsThreeSecondsAndASecondPickupMovesAndRestartsIt) {
    world->_plane->gpuSprite()->setRotation(0);
    Vx::Wall& wall = releaseWall(300, 300);
    EXPECT_TRUE(world->assetGame->GetSfx("Wall_Mp3_Sfx")->playing());
    // This reference is used again after the second release, so the wall has to keep the same body
    // object when it is reborn.
    const physics::Body& body = *wall.physicBody();
    EXPECT_EQ(body.callbackType(), Vx::PhysicCbType::CBTYPE_ATTACK());
    ASSERT_EQ(body.shapes().size(), 1u);
    EXPECT_EQ(body.shapes()[0].filter(), (physics::InteractionFilter{1, 3}));
    // The bounds are gathered over all corners, so the check does not depend on their order. They
    // are in the body's own frame: the wall is turned by pi / 2 here, yet its long side still lies
    // along x.
    double minX = 1e9, maxX = -1e9, minY = 1e9, maxY = -1e9;
    for (physics::Vec2 p : body.shapes()[0].points()) {
        minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
    }
    EXPECT_DOUBLE_EQ(minX, -34.5);
    EXPECT_DOUBLE_EQ(maxX, 34.5);
    EXPECT_DOUBLE_EQ(minY, -5);
    EXPECT_DOUBLE_EQ(maxY, 5);
    EXPECT_EQ(animationOf(*wall.armature()), "Fire");
    EXPECT_DOUBLE_EQ(wall.armature()->display()->x(), -34.5);
    EXPECT_DOUBLE_EQ(wall.armature()->display()->y(), -5);
    // The bar is as wide as the wall, 2 * 34.5 = 69, and its y of 9 is 4 beyond the half height of
    // 5.
    EXPECT_DOUBLE_EQ(wall.countdown().bar().width(), 69);
    EXPECT_DOUBLE_EQ(wall.countdown().bar().y(), 9);
    EXPECT_DOUBLE_EQ(wall.countdown().bar().value(), 3);
    // Leaves 80 of the 180 frames. The wall must still be alive 179 frames after the second
    // release, which the old countdown would not allow.
    frames(100);
    world->_plane->gpuSprite()->setRotation(kPi / 2);
    releaseWall(500, 120);
    EXPECT_DOUBLE_EQ(wall.x(), 500);
    EXPECT_EQ(body.position(), (physics::Vec2{500, 120}));
    // The new heading is taken up at rebirth: pi / 2 + pi / 2 = pi.
    EXPECT_NEAR(wall.gpuSprite()->rotation(), kPi, 1e-12);
    frames(179);
    EXPECT_TRUE(wall.isAlive());
    frames(1);
    EXPECT_FALSE(wall.isAlive());
    EXPECT_FALSE(inSpace(wall));
    EXPECT_FALSE(wall.countdown().bar().visible());
    EXPECT_EQ(animationOf(*wall.armature()), "None");
}

TEST_F(AttacksTest, TheScenesStartPutsOutEveryAttack) {
    releaseEmp(2);
    Vx::HeatSource& heat = releaseHeatSource(200, 200);
    Vx::Wall& wall = releaseWall(300, 300);
    frames(3);
    world->Restart();
    // Checked apart from the other two, since the loop below calls inSpace, which needs a body.
    EXPECT_FALSE(first<Vx::Emp>(world->_poolEmp).isAlive());
    for (const Vx::VxEntityBase* attack :
         {static_cast<Vx::VxEntityBase*>(&heat), static_cast<Vx::VxEntityBase*>(&wall)}) {
        EXPECT_FALSE(attack->isAlive());
        EXPECT_FALSE(inSpace(*attack));
    }
    EXPECT_EQ(animationOf(*heat.armature()), "None");
    EXPECT_EQ(animationOf(*wall.armature()), "None");
}

TEST_F(AttacksTest, RendersTheAttacksInPlay) {
    world->_plane->gpuSprite()->setRotation(-kPi / 4);
    releaseHeatSource(200, 300);
    releaseWall(400, 330);
    const display::Point at{620, 120};
    Vx::Placer::Place(*world->_poolSlowMow, "AttackEmp", 1, 2, 0, &at);
    // At full speed the wave is over after 18 frames, so without the slow motion the 20 frames
    // below would leave nothing of it in the picture.
    releaseEmp(1, 620, 300);
    frames(20);  // the EMP wave, slowed, at a third of its growth
    SDL_Surface* shot = display::renderToSurface(*world, 800, 450, 1);
    std::filesystem::create_directories(VX_CONTACT_DIR);
    display::savePng(shot, std::filesystem::path(VX_CONTACT_DIR) / "Attacks.png");
    // A point away from all the attacks serves as reference. The checks show only that something
    // was drawn at the two places, not what it looks like.
    const std::uint32_t backdrop = display::pixelAt(shot, 60, 440);
    EXPECT_NE(display::pixelAt(shot, 200, 300), backdrop);
    EXPECT_NE(display::pixelAt(shot, 400, 330), backdrop);
    // The surface belongs to the caller and has to be released here.
    SDL_FreeSurface(shot);
}

}  // namespace
