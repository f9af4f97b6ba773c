// The hero plane's flight, birth and death, life, continue and re-fitting.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "framework/Core/Asset/Sfx.h"
#include "game/Gll/Physic/PhysicCbType.h"
#include "game/Global/GlobalConf.h"
#include "tests/game/Gll/Entity/Hero/HeroPlaneFixture.h"

namespace {

using Vx::EnumPlaneSubStateDefense;
using Vx::EnumPlaneSubStateUnder;
constexpr double kPi = std::numbers::pi;
constexpr double kEps = 1e-9;

// Both helpers bring the hit after the updates, so `updates` is what the plane has counted when
// the hit reaches it, and that count decides whether a loss is accepted. Going from 6 lives to 1
// takes hurtTo() 5 hits and 20 updates; it does nothing when the life is already low enough.
class HeroPlaneFlightTest : public test::HeroPlaneTest {
  protected:
    // Updates without a hit, then the hit after the last of them (as the physics step brings it).
    void hitAfter(int updates, std::string_view type) {
        frames(updates);
        plane->onHit(type);
    }
    // Red hits four updates apart until the life is down to `life`.
    void hurtTo(int life) {
        while (plane->life() > life) hitAfter(4, "MissileRed01");
    }
};

// The time scale and the poison multiply into one factor for both the turn and the advance. Action
// 1 at scale 0.2 while poisoned gives 0.2 × 0.7 = 0.14, so the plane turns −0.42 degrees and
// advances 0.532 units. Actions other than 1 and 2 in the table, 42 among them, fly straight on.
TEST_F(HeroPlaneFlightTest, TurnsAndAdvancesByItsStepsTimesTheTimeScaleAndThePoison) {
    fly("PlaneMirage");  // turns 3 degrees and advances 3.8 units a frame
    const double turn = 3 * kPi / 180, speed = 3.8;
    struct Case {
        int action;
        double timeScale;
        bool poisoned;
        int turnSense;
    } const cases[] = {
        {1, 1, false, -1},   {2, 1, false, 1}, {0, 1, false, 0},   {3, 1, false, 0},
        {4, 1, false, 0},    {5, 1, false, 0}, {6, 1, false, 0},   {42, 1, false, 0},
        {1, 0.2, false, -1}, {2, 1, true, 1},  {1, 0.2, true, -1}, {0, 0.2, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "action " << c.action << " scale " << c.timeScale << " poisoned " << c.poisoned);
        // The birth sets the heading back to 0, so the rotation read after one frame is that
        // frame's turn alone and not a sum over the earlier cases.
        plane->Start();
        heroTimeScale(c.timeScale);
        steer(c.action);
        if (c.poisoned) plane->onHit("MissileYellow01");
        const double x = plane->x(), y = plane->y();
        frames(1);
        const double factor = c.timeScale * (c.poisoned ? 0.7 : 1);
        const double heading = c.turnSense * turn * factor;
        EXPECT_NEAR(plane->gpuSprite()->rotation(), heading, kEps);
        // The heading used here already holds this frame's turn: the plane turns first and then
        // advances along the new heading. Advancing first would leave y unchanged in this frame.
        EXPECT_NEAR(plane->x() - x, std::cos(heading) * speed * factor, kEps);
        EXPECT_NEAR(plane->y() - y, std::sin(heading) * speed * factor, kEps);
        EXPECT_DOUBLE_EQ(plane->scaleTimePoison(), c.poisoned ? 0.7 : 1);
    }
}

TEST_F(HeroPlaneFlightTest, KeepsTheLastActionThroughDeathAndBirth) {
    fly();
    steer(2);
    plane->SetDieProperties();
    frames(3);
    EXPECT_DOUBLE_EQ(plane->x(), 100);  // a dead plane does not move
    plane->Start();
    frames(1);
    EXPECT_GT(plane->gpuSprite()->rotation(), 0);
    EXPECT_EQ(plane->actionType(), 2);
}

TEST_F(HeroPlaneFlightTest, IsBornAtItsStartPointAndDiesSilentAndHidden) {
    fly();
    physics::Space& space = *world->_physicSpaceCollision;
    auto engine = world->assetGame->GetSfx("Plane_JetLooped_Mp3_Sfx");
    steer(1);
    frames(30);
    // The gun is still running when the rebirth comes, so the check on its body below shows that a
    // birth also withdraws the wedge from the space.
    plane->onHit("CollectableFireGun");
    plane->Start();
    EXPECT_TRUE(plane->isAlive());
    EXPECT_TRUE(plane->gpuSprite()->visible());
    EXPECT_EQ(plane->state(), Vx::EnumPlaneState::Move);
    EXPECT_DOUBLE_EQ(plane->x(), 100);
    EXPECT_DOUBLE_EQ(plane->y(), 450.0 / 8 * 3 - 4);
    EXPECT_DOUBLE_EQ(plane->gpuSprite()->rotation(), 0);
    EXPECT_TRUE(space.contains(*plane->physicBody()));
    EXPECT_FALSE(space.contains(*plane->physicFireGunBody()));
    EXPECT_TRUE(engine->playing());
    EXPECT_TRUE(plane->ribbonTrail()->visible());
    // Each segment has to sit on the birth point. One left behind would draw a ribbon from where
    // the last flight ended.
    for (const display::RibbonSegment& s : plane->ribbonTrail()->ribbonTrail()->segments()) {
        EXPECT_DOUBLE_EQ(s.x, 100);
        EXPECT_DOUBLE_EQ(s.y, 164.75);
    }

    plane->onHit("CollectableShield");
    plane->SetDieProperties();
    EXPECT_FALSE(plane->isAlive());
    EXPECT_FALSE(plane->gpuSprite()->visible());
    EXPECT_FALSE(space.contains(*plane->physicBody()));
    EXPECT_FALSE(engine->playing());
    EXPECT_FALSE(world->assetGame->GetSfx("Shield_Mp3_Sfx")->playing());
    EXPECT_FALSE(plane->ribbonTrail()->visible());
    EXPECT_EQ(plane->planeSubStateDefense(), EnumPlaneSubStateDefense::None);
}

// The margin is a third of the picture's longer side, and a plane that passes it comes back 10
// units outside the opposite edge. From 816.9 the frame brings x to 821, past 800 + 20, and the
// plane lands at −10; from 815 it reaches 819.1, still within the margin, and stays. Downwards,
// 471 is past 450 + 20 in the same way.
TEST_F(HeroPlaneFlightTest, WrapsPastTheMarginAndRestartsItsTrailThere) {
    fly("PlaneEagle");  // 60 long: margin 20; advances 4.1 a frame
    const double v = 4.1;
    struct Case {
        double x, y, heading;
        double endX, endY;
        bool wrapped;
    } const cases[] = {
        {821 - v, 200, 0, -10, 200, true},        {815, 200, 0, 815 + v, 200, false},
        {-21 + v, 200, kPi, 810, 200, true},      {400, 471 - v, kPi / 2, 400, -10, true},
        {400, -21 + v, -kPi / 2, 400, 460, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "from " << c.x << ", " << c.y);
        plane->Start();
        // Steering straight keeps the heading given below. Start() has to come before the position
        // and rotation are set, since it overwrites both.
        steer(0);
        plane->gpuSprite()->setPosition(c.x, c.y);
        plane->gpuSprite()->setRotation(c.heading);
        frames(1);
        EXPECT_NEAR(plane->x(), c.endX, kEps);
        EXPECT_NEAR(plane->y(), c.endY, kEps);
        EXPECT_EQ(plane->isMirroredForThisFrame(), c.wrapped);
        if (!c.wrapped) continue;
        // In the sideways cases a segment still at the old side would lie 831 units from the new
        // place, so the limit of 20 tells a restarted trail from a stretched one.
        for (const display::RibbonSegment& s : plane->ribbonTrail()->ribbonTrail()->segments())
            EXPECT_LT(std::hypot(s.x - c.endX, s.y - c.endY), 20);  // nothing drawn across the screen
    }
}

// The types fall into groups: those that cost one life, the yellow missiles that poison without a
// loss, those that take the 6 lives at once, and the rest, which change neither the life nor the
// slot.
TEST_F(HeroPlaneFlightTest, EachEnemyTypeCostsItsLifeAndMarksTheUnderSlot) {
    fly("PlaneFaucon");  // 6 lives
    struct Case {
        std::string_view type;
        int life;
        int under;
    } const cases[] = {
        {"MissileRed01", 5, EnumPlaneSubStateUnder::Under_Hit},
        {"MissileRed02", 5, EnumPlaneSubStateUnder::Under_Hit},
        {"MissileChain", 5, EnumPlaneSubStateUnder::Under_Hit},
        {"Mine", 5, EnumPlaneSubStateUnder::Under_Hit},
        {"AsteroidSmall", 5, EnumPlaneSubStateUnder::Under_Hit},
        {"AsteroidBig", 5, EnumPlaneSubStateUnder::Under_Hit},
        {"MissileYellow01", 6, EnumPlaneSubStateUnder::Under_Poison},
        {"MissileYellow02", 6, EnumPlaneSubStateUnder::Under_Poison},
        {"MissileBlack01", 0, EnumPlaneSubStateUnder::None},  // dead, no blink
        {"MissileBlack02", 0, EnumPlaneSubStateUnder::None},
        {"LaserGun", 0, EnumPlaneSubStateUnder::Under_Hit},  // marked on the dead plane
        {"CollectableCoin", 6, EnumPlaneSubStateUnder::None},
        {"CollectableHeatSource", 6, EnumPlaneSubStateUnder::None},
        {"CollectablesEmp", 6, EnumPlaneSubStateUnder::None},
        {"CollectableSlowMo", 6, EnumPlaneSubStateUnder::None},
        {"CollectableWall", 6, EnumPlaneSubStateUnder::None},
        {"missilered01", 6, EnumPlaneSubStateUnder::None},  // names match exactly
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        plane->Start();
        // Four updates are the fewest after which a newborn plane can lose life; with three, even
        // the deadly types would leave it at 6.
        hitAfter(4, c.type);
        EXPECT_EQ(plane->life(), c.life);
        EXPECT_EQ(plane->isAlive(), c.life > 0);
        EXPECT_EQ(plane->planeSubStateUnder(), c.under);
    }
}

TEST_F(HeroPlaneFlightTest, LosesNoLifeWithinThreeUpdatesOfTheLastLoss) {
    fly("PlaneFaucon");
    // From birth: the first loss is possible at the fourth update.
    for (const auto& [updates, life] : {std::pair{3, 6}, std::pair{4, 5}}) {
        plane->Start();
        hitAfter(updates, "MissileRed01");
        EXPECT_EQ(plane->life(), life) << updates << " updates";
    }
    plane->Start();
    // The loss at update 4 closes the window until update 8: the hits at 4 and 6 are refused, even
    // the deadly one, and the one at 8 takes the 5 lives left.
    hitAfter(4, "MissileRed01");
    plane->onHit("MissileRed01");  // the same frame
    EXPECT_EQ(plane->life(), 5);
    hitAfter(2, "MissileBlack01");
    EXPECT_EQ(plane->life(), 5);
    hitAfter(2, "MissileBlack01");  // four updates after the loss
    EXPECT_EQ(plane->life(), 0);
    EXPECT_FALSE(plane->isAlive());

    // A refused loss leaves the mark where it was.
    plane->Start();
    // The hits come at updates 4, 6 and 8. Had the refused one at 6 moved the mark, the one at 8
    // would be just two updates later and refused too, leaving 5 lives in place of 4.
    hitAfter(4, "MissileRed01");
    hitAfter(2, "MissileRed01");
    hitAfter(2, "MissileRed01");
    EXPECT_EQ(plane->life(), 4);
}

TEST_F(HeroPlaneFlightTest, ASpentShieldReopensTheLossWindow) {
    fly("PlaneFaucon");
    for (const auto& [updates, dies] : {std::pair{3, false}, std::pair{4, true}}) {
        plane->Start();
        // Ten updates leave the window after birth behind, so what protects the plane three
        // updates later is the spent shield alone. The shield absorbs the deadly missile without a
        // loss, and the wait of four updates runs from that moment.
        frames(10);
        plane->onHit("CollectableShield");
        plane->onHit("MissileBlack01");
        EXPECT_EQ(plane->life(), 6);
        EXPECT_EQ(plane->planeSubStateDefense(), EnumPlaneSubStateDefense::None);
        EXPECT_FALSE(plane->shieldDefense()->visible());
        hitAfter(updates, "MissileBlack01");
        EXPECT_EQ(plane->isAlive(), !dies) << updates << " updates after the shield";
    }
}

TEST_F(HeroPlaneFlightTest, NeverLosesLifeWhileTheDebugSwitchIsOff) {
    fly("PlaneMirage");
    // The switch is a static that outlives the test. A destructor puts it back to true however the
    // test body is left, so planes in later tests can die again.
    struct Restore {
        ~Restore() { Vx::GlobalConf::DEBUG_PLANE_DEADABLE = true; }
    } restore;
    Vx::GlobalConf::DEBUG_PLANE_DEADABLE = false;
    // With ten updates between them, the hits find the loss window open, so it is the switch and
    // not the wait that keeps the one life. The under slot is still marked.
    for (std::string_view type : {"MissileRed01", "MissileBlack01", "LaserGun", "Mine"}) hitAfter(10, type);
    EXPECT_EQ(plane->life(), 1);
    EXPECT_TRUE(plane->isAlive());
    EXPECT_EQ(plane->planeSubStateUnder(), EnumPlaneSubStateUnder::Under_Hit);
}

// A life pickup adds one and a garage pickup refills to the maximum. Neither goes past it, so at 6
// of 6 both leave 6.
TEST_F(HeroPlaneFlightTest, LifeAndGaragePickupsStayWithinTheMaximum) {
    fly("PlaneFaucon");
    struct Case {
        int life;
        std::string_view pickup;
        int expected;
    } const cases[] = {
        {6, "CollectableLife", 6},
        {1, "CollectableLife", 2},
        {1, "CollectableGarage", 6},
        {6, "CollectableGarage", 6},
    };
    for (const Case& c : cases) {
        plane->Start();
        hurtTo(c.life);
        plane->onHit(c.pickup);
        EXPECT_EQ(plane->life(), c.expected) << c.pickup << " at " << c.life;
        EXPECT_EQ(plane->maxLife(), 6);
    }
}

// The life after a continue is the smaller of 3 and the type's maximum, so the plane with one life
// gets 1 and the one with six gets 3.
TEST_F(HeroPlaneFlightTest, AContinueGivesThreeLivesUpToTheMaximumAndThePhoenixState) {
    fly();
    for (const auto& [type, life] :
         {std::pair{"PlaneMirage", 1}, std::pair{"PlaneFullBack", 2}, std::pair{"PlaneFaucon", 3}}) {
        SCOPED_TRACE(type);
        plane->ConfigEntity(type);
        plane->Start();
        hitAfter(4, "MissileBlack01");
        ASSERT_FALSE(plane->isAlive());
        plane->continu();
        EXPECT_TRUE(plane->isAlive());
        EXPECT_EQ(plane->life(), life);
        EXPECT_EQ(plane->frameCounter(), 0u);
        EXPECT_DOUBLE_EQ(plane->x(), 100);
        EXPECT_EQ(plane->planeSubStateDefense(), EnumPlaneSubStateDefense::Def_PowerUpPhoenix);
        EXPECT_DOUBLE_EQ(plane->entImage()->alpha(), 0.3);
        // At 60 updates a second the state lasts 4.5 × 60 = 270 updates. Checking after 269 and
        // again after 270 pins its end to the exact update, when the picture also becomes opaque
        // again.
        frames(269);
        EXPECT_EQ(plane->planeSubStateDefense(), EnumPlaneSubStateDefense::Def_PowerUpPhoenix);
        frames(1);  // 4.5 s
        EXPECT_EQ(plane->planeSubStateDefense(), EnumPlaneSubStateDefense::None);
        EXPECT_DOUBLE_EQ(plane->entImage()->alpha(), 1);
    }
}

// continu() sets the frame counter back to 0, while the last loss keeps the count at which it
// happened. A plane killed at update 100 can thus lose life again at 104, though still in the
// phoenix state. One killed at 300 would wait until 304, but the end of the state at 270 becomes
// the new mark, so 270 + 4 = 274 lets the loss through.
TEST_F(HeroPlaneFlightTest, AContinueProtectsForAsManyUpdatesAsThePlaneHadLivedOrUntilThePhoenixEnds) {
    fly("PlaneFaucon");
    struct Case {
        int livedUpdates, hitAtUpdate;
        bool lost;
    } const cases[] = {
        {100, 103, false}, {100, 104, true},                     // the phoenix state still shows at 104
        {300, 200, false}, {300, 273, false}, {300, 274, true},  // its end at 270 opens the window
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "lived " << c.livedUpdates << ", hit at " << c.hitAtUpdate);
        plane->Start();
        hitAfter(c.livedUpdates, "MissileBlack01");
        plane->continu();
        hitAfter(c.hitAtUpdate, "MissileRed01");
        EXPECT_EQ(plane->life(), c.lost ? 2 : 3);
    }
}

TEST_F(HeroPlaneFlightTest, ConfigEntityRefitsThePlaneInPlace) {
    fly("PlaneMirage");
    // Holding the old trail keeps it alive after the plane has dropped it, so its parent and its
    // place on the clock can still be asked for below.
    const auto trail = plane->ribbonTrail();
    const physics::Shape wedge = plane->physicFireGunBody()->shapes()[0];
    plane->onHit("CollectableFireGun");
    // The gun runs for 180 frames. With 60 gone at the re-fit, 120 / 180 leaves its new bar two
    // thirds full, and the 120 frames near the end of the test bring it to its close.
    frames(60);
    plane->ConfigEntity("PlaneFaucon");
    const auto planes = world->assetGame->GetTextureAtlas("Planes");
    EXPECT_EQ(plane->entityType(), "PlaneFaucon");
    EXPECT_EQ(plane->entImage()->texture(), planes->getTexture("PlaneFaucon"));
    EXPECT_EQ(plane->life(), 6);
    EXPECT_EQ(plane->maxLife(), 6);
    EXPECT_NEAR(plane->stepSpeedRotation(), 5 * kPi / 180, kEps);
    EXPECT_DOUBLE_EQ(plane->stepSpeedMouvement(), 5);
    const double w = plane->entImage()->width(), h = plane->entImage()->height();
    EXPECT_DOUBLE_EQ(plane->entImage()->y(), -h / 2);
    EXPECT_DOUBLE_EQ(plane->radiusDoMirrorable(), std::max(w, h) / 3);
    EXPECT_DOUBLE_EQ(plane->radiusPlacable(), std::max(w, h));

    // Bottom to top: the fire gun, the picture, the three bars, the shield.
    const display::DisplayObject* order[] = {
        plane->fxFireGun()->display().get(), plane->entImage().get(),
        plane->progressBarUnder().get(),     plane->progressBarAttack().get(),
        plane->progressBarDefense().get(),   plane->shieldDefenseSprite().get()};
    for (std::size_t i = 1; i < std::size(order); ++i)
        EXPECT_LT(plane->gpuSprite()->getChildIndex(order[i - 1]),
                  plane->gpuSprite()->getChildIndex(order[i]));
    EXPECT_DOUBLE_EQ(plane->fxFireGun()->display()->x(), w);
    EXPECT_DOUBLE_EQ(plane->shieldDefenseSprite()->x(), w / 2);

    // One new trail, directly below the plane in its layer and on the hero clock.
    EXPECT_NE(plane->ribbonTrail(), trail);
    // The old trail has to leave both the layer and the clock. Left in either, it would go on
    // being drawn or advanced beside the new one.
    EXPECT_FALSE(trail->parent());
    EXPECT_FALSE(world->_gpuJuglerHero->contains(trail.get()));
    EXPECT_TRUE(world->_gpuJuglerHero->contains(plane->ribbonTrail().get()));
    EXPECT_EQ(world->layoutHero->getChildIndex(plane->ribbonTrail().get()) + 1,
              world->layoutHero->getChildIndex(plane->gpuSprite().get()));

    // The hull follows the new picture; the wedge stays the first type's.
    const auto hull = plane->physicBody()->shapes();
    ASSERT_EQ(hull.size(), 1u);
    EXPECT_EQ(plane->physicBody()->callbackType(), Vx::PhysicCbType::CBTYPE_HERO());
    double right = 0, bottom = 0;
    // Taking the largest x and y finds the nose and the lower tail corner without relying on the
    // order in which the hull lists its points.
    for (const physics::Vec2& p : hull[0].points())
        right = std::max(right, p.x), bottom = std::max(bottom, p.y);
    EXPECT_DOUBLE_EQ(right, w);
    EXPECT_DOUBLE_EQ(bottom, h / 2);
    ASSERT_EQ(plane->physicFireGunBody()->shapes().size(), 1u);
    EXPECT_EQ(plane->physicFireGunBody()->shapes()[0].points()[0].x, wedge.points()[0].x);

    // The bars are the new width; the running fire gun's countdown goes on in its new bar.
    EXPECT_DOUBLE_EQ(plane->progressBarUnder()->width(), w);
    EXPECT_TRUE(plane->progressBarAttack()->visible());
    EXPECT_NEAR(plane->progressBarAttack()->fillWidth(), w * 2 / 3, 1e-6);
    frames(120);
    EXPECT_EQ(plane->planeSubStateAttack(), Vx::EnumPlaneSubStateAttack::None);
    // Re-fitted while not firing: no wedge is left in the space.
    plane->ConfigEntity("PlaneEagle");
    EXPECT_FALSE(world->_physicSpaceCollision->contains(*plane->physicFireGunBody()));
}

TEST_F(HeroPlaneFlightTest, ConfigEntityOnADeadPlaneRefillsItsLifeAndKeepsItDeadAndSilent) {
    fly("PlaneMirage");
    hitAfter(4, "MissileBlack01");
    ASSERT_FALSE(plane->isAlive());
    plane->ConfigEntity("PlaneManta");
    EXPECT_EQ(plane->life(), 6);
    EXPECT_FALSE(plane->isAlive());
    EXPECT_FALSE(plane->gpuSprite()->visible());
    EXPECT_FALSE(world->assetGame->GetSfx("Plane_JetLooped_Mp3_Sfx")->playing());
    frames(5);
    // Four updates at the first type's 3.8 were flown before the hit, so the plane fell at x =
    // 115.2, and the five frames after the re-fit must add nothing.
    EXPECT_NEAR(plane->x(), 100 + 4 * 3.8, kEps);  // it did not fly meanwhile
    plane->Start();
    frames(1);
    EXPECT_NEAR(plane->x(), 100 + 5.5, kEps);  // the next birth flies the new type
    EXPECT_TRUE(world->assetGame->GetSfx("Plane_JetLooped_Mp3_Sfx")->playing());
}

TEST_F(HeroPlaneFlightTest, ConfigEntityRefusesATypeWithoutRows) {
    fly("PlaneEagle");
    const auto picture = plane->entImage();
    plane->ConfigEntity("PlaneAlbatros");  // no plane nor life row
    EXPECT_EQ(plane->entityType(), "PlaneEagle");
    EXPECT_EQ(plane->entImage(), picture);
    EXPECT_EQ(plane->maxLife(), 3);
}

// Three probes lie inside the triangle and three just outside it. The point (w / 2, h / 2 − 1) is
// within the picture's rectangle but beyond the slanting side, so a box-shaped hull would fail
// there.
TEST_F(HeroPlaneFlightTest, TheHullIsATriangleFromJustAheadOfTheTailToTheNose) {
    fly("PlaneMirage");
    steer(0);
    // A callback type of its own makes the listener report the probe's contacts alone, whatever
    // else touches the plane.
    const physics::CallbackType probeType = physics::CallbackType::create();
    physics::Body probe(probeType);
    probe.addShape(physics::Shape::circle(1));
    int met = 0;
    world->_physicSpaceCollision->addBeginListener(Vx::PhysicCbType::CBTYPE_HERO(), probeType,
                                                   [&](auto&, auto&, auto) { ++met; });
    const double w = plane->entImage()->width(), h = plane->entImage()->height();
    struct Case {
        double x, y;  // in the plane's own space
        bool meets;
    } const cases[] = {
        {w - 3, 0, true}, {8, h / 2 - 3, true},      {8, -h / 2 + 3, true},
        {2, 0, false},    {w / 2, h / 2 - 1, false}, {w + 3, 0, false},
    };
    for (const Case& c : cases) {
        // The listener tells of contacts that begin. Taking the probe out and adding it again at
        // the new point lets each case start a fresh contact.
        world->_physicSpaceCollision->remove(probe);
        met = 0;
        // Where the plane will be when the physics step runs, after its update.
        probe.setPosition({plane->x() + 3.8 + c.x, plane->y() + c.y});
        world->_physicSpaceCollision->add(probe);
        frames(1);
        EXPECT_EQ(met > 0, c.meets) << c.x << ", " << c.y;
    }
}

}  // namespace
