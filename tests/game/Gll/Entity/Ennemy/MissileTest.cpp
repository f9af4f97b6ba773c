// Missiles in a running world: the wait, the launch, homing, life times, the fade, the counts,
// the tap-to-kill circle, the smoke trail and the hull.
#include "game/Gll/Entity/Ennemy/Missile.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <set>

#include "game/Gll/Physic/PhysicCbType.h"
#include "platform/display/RenderToImage.h"
#include "tests/game/Gll/Entity/Ennemy/MissileFixture.h"

namespace {

using Vx::Missile;

// Runs pooled missiles through a live world frame by frame and compares their state, motion,
// counters, touch circle, smoke and hull with worked-out values. A test usually takes a missile
// from the pool, either still waiting or already homing, may pull it off the plane with a decoy,
// then advances frames and reads the result. The objects are reused, so looping tests kill the
// missile at the end of a case to free it for the next placement. The world's counter, time scale
// and plane life are shared too, and are reset wherever a case depends on them.
class MissileTest : public test::MissileWorldTest {
  protected:
    // Placed at (x, y) and waited out: homing from the next frame on.
    Missile& launched(std::string_view type, double x, double y) {
        Missile& m = place(*world->_poolMissile, type, x, y);
        // The limit has to outlast the wait at the slowest time scale used here: 60 frames at
        // scale 1, five times as many at 0.2.
        framesUntil([&] { return m.state() == kHoming; }, 400);
        return m;
    }
    // Brings an angle back into −π to π by whole turns, so expected headings can be written as
    // plain sums: 3.13 + 0.0332 = 3.1632 becomes −3.1200.
    static double wrap(double a) {
        while (a > std::numbers::pi) a -= 2 * std::numbers::pi;
        while (a < -std::numbers::pi) a += 2 * std::numbers::pi;
        return a;
    }
    // Points the missile at `heading` from (x, y) and puts a decoy where its aim (target
    // direction + its own aim error) is `aim`.
    std::shared_ptr<display::Quad> aimAt(Missile& m, double x, double y, double heading, double aim) {
        m.gpuSprite()->setPosition(x, y);
        m.gpuSprite()->setRotation(heading);
        // The missile adds its own error to the target direction, so the error is taken off first.
        // With an error of 0.05 and an aim of 1.57 the decoy stands at 1.52, and the missile
        // steers for 1.57.
        const double d = aim - m.factorErrorAngle();
        auto decoy = decoyAt(x + 200 * std::cos(d), y + 200 * std::sin(d));
        m.setTargetBis(decoy);
        return decoy;
    }
    void setParticleLevel(int level) {
        // The settings may not exist yet in a fresh profile, so they are created before the level
        // is written.
        if (!profile().gameSettings) profile().gameSettings.emplace();
        profile().gameSettings->particule = level;
    }
};

TEST_F(MissileTest, WaitsOneSecondFacingThePlaneThenLaunchesOnceAndHomesWithItsAimError) {
    planeAt(400, 300);
    launchSound()->stop();
    const double r = missile(0).radiusPlacable();
    Missile& m = place(*world->_poolMissile, "MissileRed01", -r, 120);
    // The facing at placement is the exact direction to the plane; the aim error only comes in
    // once the missile homes.
    const double facing = std::atan2(300 - 120, 400 + r);
    EXPECT_DOUBLE_EQ(m.gpuSprite()->rotation(), facing);
    // One frame short of the second: at 60 frames a second the launch falls on frame 60, so
    // everything must still be as placed.
    frames(59);
    EXPECT_EQ(m.state(), kWait);
    EXPECT_DOUBLE_EQ(m.x(), -r);
    EXPECT_DOUBLE_EQ(m.y(), 120);
    EXPECT_DOUBLE_EQ(m.gpuSprite()->rotation(), facing);
    EXPECT_TRUE(m.gpuSprite()->visible());
    EXPECT_FALSE(inSpace(m));
    EXPECT_FALSE(launchSound()->playing());
    EXPECT_FALSE(m.particlesSmokeTrail()->isEmitting());
    frame();
    EXPECT_EQ(m.state(), kHoming);
    EXPECT_TRUE(inSpace(m));
    EXPECT_TRUE(launchSound()->playing());
    EXPECT_TRUE(m.particlesSmokeTrail()->isEmitting());
    // On the launch frame the body takes over the sprite's position and heading, and the missile
    // has not moved yet.
    EXPECT_DOUBLE_EQ(m.physicBody()->position().x, -r);
    EXPECT_DOUBLE_EQ(m.physicBody()->rotation(), facing);
    // Silenced by hand so that a second launch sound during the next 50 frames would be noticed.
    launchSound()->stop();
    frames(50);
    EXPECT_FALSE(launchSound()->playing());  // once, at the end of the wait
    const double aim = std::atan2(300 - m.y(), 400 - m.x()) + m.factorErrorAngle();
    // A missile stops turning once it is within one step of its aim, so it may rest up to 1.9
    // degrees off. The extra 0.002 covers the last move: the aim is computed here from the
    // position after it, while the missile turned before it.
    EXPECT_NEAR(m.gpuSprite()->rotation(), aim, Ludora::LuMath::DegreesToRadian(1.9) + 0.002);
    EXPECT_NE(m.factorErrorAngle(), 0);
    EXPECT_DOUBLE_EQ(m.physicBody()->position().x, m.x());
}

TEST_F(MissileTest, EachTypeTurnsAndFliesItsStepsTimesTheTimeScale) {
    struct Case {
        const char* type;
        double turnDegrees, move;
    } cases[] = {{"MissileRed01", 1.9, 3.5}, {"MissileYellow01", 1.9, 3.7}, {"MissileBlack01", 2.1, 4},
                 {"MissileRed02", 2.3, 4.2}, {"MissileYellow02", 2.5, 4.5}, {"MissileBlack02", 2.7, 5}};
    for (double scale : {1.0, 0.2}) {
        world->setTimeScale(scale);
        for (const Case& c : cases) {
            Missile& m = launched(c.type, 400, 200);
            // The target straight below, far more than one step away from the heading.
            auto decoy = aimAt(m, 400, 200, 0, std::numbers::pi / 2);
            frame();
            // Both the turn and the move shrink with the time scale: the first red type turns 1.9
            // degrees and flies 3.5 at scale 1, but 0.38 degrees and 0.7 at 0.2.
            const double turn = deg(c.turnDegrees) * scale;
            EXPECT_NEAR(m.gpuSprite()->rotation(), turn, 1e-9) << c.type << " at " << scale;
            // The expected position uses the new heading, which fixes the order within a frame:
            // turn first, then move along the result.
            EXPECT_NEAR(m.x(), 400 + std::cos(turn) * c.move * scale, 1e-9) << c.type << " at " << scale;
            EXPECT_NEAR(m.y(), 200 + std::sin(turn) * c.move * scale, 1e-9) << c.type << " at " << scale;
            m.DieByKill();
        }
    }
}

TEST_F(MissileTest, TurnsAcrossTheSeamTheShortWayAndStaysWithinPlusMinusPi) {
    // The object whose aim error is smallest, so that every aim below is a target direction.
    Missile* m = nullptr;
    for (const auto& o : world->_poolMissile->iPoolableObjects()) {
        auto* each = dynamic_cast<Missile*>(o.get());
        if (!m || std::abs(each->factorErrorAngle()) < std::abs(m->factorErrorAngle())) m = each;
    }
    // The aims at ±3.13 lie about 0.0116 from ±π. With a larger error, the decoy's direction (aim
    // minus error) could slip over the seam and come back with the other sign, which would change
    // the case being tested.
    ASSERT_LT(std::abs(m->factorErrorAngle()), 0.0116);
    // One step is about 0.0332. From 3.13 towards −3.13 the missile goes up over the seam to
    // −3.1200, and the mirrored case ends at 3.1200. An aim half a step away, 0.5166 from 0.5,
    // leaves the heading alone. From 1.4 to −2.9 the turn is downwards, to 1.3668.
    const double s = deg(1.9);
    struct Case {
        const char* what;
        double heading, aim, expected;
    } cases[] = {
        {"heading left, aim across the seam below", 3.13, -3.13, wrap(3.13 + s)},
        {"heading left, aim across the seam above", -3.13, 3.13, wrap(-3.13 - s)},
        {"aim within one step: no turn", 0.5, 0.5 + s / 2, 0.5},
        {"heading right, aim behind: the long way through 0", 1.4, -2.9, 1.4 - s},
    };
    for (const Case& c : cases) {
        // Revive this very object: the others of the pool are taken first.
        for (const auto& o : world->_poolMissile->iPoolableObjects())
            if (o.get() != m) o->setIsAlive(true);
        Missile& same = launched("MissileRed01", 400, 200);
        // The aim error belongs to the object, so the case only holds for the one chosen above;
        // any other would shift every aim.
        ASSERT_EQ(&same, m);
        auto decoy = aimAt(*m, 400, 200, c.heading, c.aim);
        frame();
        const double rotation = m->gpuSprite()->rotation();
        EXPECT_NEAR(rotation, c.expected, 1e-9) << c.what;
        EXPECT_LE(std::abs(rotation), std::numbers::pi) << c.what;
        // Only the alive flag was raised on the others, so lowering it is enough to give them back
        // to the pool.
        for (const auto& o : world->_poolMissile->iPoolableObjects())
            if (o.get() != m) o->setIsAlive(false);
        m->DieByKill();
    }
}

TEST_F(MissileTest, LifeTimesAreDrawnForTheRedTypeOnlyAndKeptAcrossOtherTypes) {
    std::set<int> drawn;
    for (const auto& o : world->_poolMissile->iPoolableObjects()) {
        const auto& m = dynamic_cast<const Missile&>(*o);
        EXPECT_GE(m.timeLife(), 5000);
        EXPECT_LT(m.timeLife(), 10000);
        EXPECT_GE(m.factorErrorAngle(), deg(-4));
        EXPECT_LT(m.factorErrorAngle(), deg(4));
        drawn.insert(m.timeLife());
    }
    // Two objects may draw the same life time, so the test asks for many different values rather
    // than one for each object.
    EXPECT_GT(drawn.size(), 20u);  // drawn per object, not once for all
    Missile& m = missile(0);
    const int built = m.timeLife();
    const double error = m.factorErrorAngle();
    struct Step {
        const char* type;
        bool keeps;
    } steps[] = {{"MissileYellow01", true}, {"MissileBlack02", true}, {"MissileRed01", false}};
    int before = built;
    for (const Step& s : steps) {
        m.ConfigEntity(s.type);
        // The comparison is with the previous step, not with a fixed value: yellow and black carry
        // the built life time along, and red then has to replace that same number.
        EXPECT_EQ(m.timeLife() == before, s.keeps) << s.type;
        EXPECT_GE(m.timeLife(), 5000) << s.type;
        EXPECT_LT(m.timeLife(), 10000) << s.type;
        EXPECT_DOUBLE_EQ(m.factorErrorAngle(), error) << s.type;  // kept for the object's whole life
        before = m.timeLife();
    }
    // The largest int: as milliseconds it is almost 25 days, so a chain missile does not run out
    // of time in play.
    EXPECT_EQ(chainMissile(0).timeLife(), 2147483647);
}

TEST_F(MissileTest, TheLifeRunsFromThePlacementThenTheMissileFadesForOneSecond) {
    for (double scale : {1.0, 0.2}) {
        world->setTimeScale(scale);
        counter() = {};
        Missile& m = place(*world->_poolMissile, "MissileRed01", 200, 100);
        auto decoy = decoyAt(700, 400);
        m.setTargetBis(decoy);
        // A frame is 1000/60 ms, so milliseconds times 0.06 gives frames, and slow motion
        // stretches them. A life of 5001 ms is 300.06 frames and ends on frame 301, or on 1501 at
        // scale 0.2. The small subtraction keeps a product that should be whole from being rounded
        // up by floating-point error.
        const int lifeFrames = static_cast<int>(std::ceil(m.timeLife() * 0.06 / scale - 1e-6));
        // Counting starts at the placement, so the second of waiting is part of the life. The
        // longest life at scale 0.2 takes 3000 frames, well inside the limit.
        EXPECT_EQ(framesUntil([&] { return m.state() == kDieing; }, 5000), lifeFrames) << scale;
        EXPECT_EQ(counter().NbMissileAvoided, 1) << scale;
        EXPECT_FALSE(inSpace(m));
        EXPECT_FALSE(m.particlesSmokeTrail()->isEmitting());
        const double x = m.x();
        frames(25);
        // Alpha and speed factor fall per frame, whatever the time scale; the shrink is timed.
        EXPECT_NEAR(m.gpuSprite()->alpha(), 0.5, 1e-9) << scale;
        EXPECT_NEAR(m.factorSpeedMouvement(), 1 - 25 * 0.005, 1e-9) << scale;
        // After 25 frames the scale is about 0.792 at full speed but 0.958 at 0.2, whereas the
        // alpha is 0.5 in both.
        EXPECT_NEAR(m.gpuSprite()->scaleX(), 1 - 0.5 * 25 * scale / 60, 1e-9) << scale;
        EXPECT_NE(m.x(), x);  // still chasing
        // The fade lasts a second of the enemy clock, 60 frames or 300 in slow motion. The 25
        // frames already flown are added back to the count below.
        const int fadeFrames = static_cast<int>(std::round(60 / scale));
        EXPECT_EQ(framesUntil([&] { return !m.isAlive(); }, 1000) + 25, fadeFrames) << scale;
        EXPECT_EQ(counter().NbMissileKilled, 0);
    }
}

// Runs each way of dying with and without life left in the plane. Time and EMP start a fade, so
// the missile is still alive in the dieing state; a kill ends it at once and leaves its state at
// homing.
TEST_F(MissileTest, DeathsCountOnlyWhileThePlaneHasLifeAndOnlyOnce) {
    struct Case {
        const char* how;
        void (Missile::*die)();
        bool planeAlive;
        int avoided, killed, state;
        bool alive;
    } cases[] = {
        {"time", &Missile::DieByTime, true, 1, 0, kDieing, true},
        {"time, plane destroyed", &Missile::DieByTime, false, 0, 0, kDieing, true},
        {"kill", &Missile::DieByKill, true, 0, 1, kHoming, false},
        {"kill, plane destroyed", &Missile::DieByKill, false, 0, 0, kHoming, false},
        {"emp", &Missile::DieByEmp, true, 0, 1, kDieing, true},
        {"emp, plane destroyed", &Missile::DieByEmp, false, 0, 0, kDieing, true},
    };
    const int life = plane().life();
    // The cases restore and remove this amount; with a life of zero the plane could not be told
    // apart from a destroyed one.
    ASSERT_GT(life, 0);
    for (const Case& c : cases) {
        // The case before may have emptied the plane's life, so it is filled again before the case
        // decides.
        plane().AddLife(life);
        if (!c.planeAlive) plane().RemoveLife(plane().life());
        counter() = {};
        Missile& m = launched("MissileBlack01", 300, 200);
        (m.*c.die)();
        EXPECT_EQ(counter().NbMissileAvoided, c.avoided) << c.how;
        EXPECT_EQ(counter().NbMissileKilled, c.killed) << c.how;
        EXPECT_EQ(m.state(), c.state) << c.how;
        EXPECT_EQ(m.isAlive(), c.alive) << c.how;
        EXPECT_EQ(inSpace(m), false) << c.how;
        m.DieByKill();  // a second contact of the same step, or the end of a fade by a tap
        EXPECT_FALSE(m.isAlive());
        // The second kill counts only if the first death left the missile fading and the plane has
        // life. An EMP followed by a kill gives 1 + 1 = 2, while a kill followed by a kill stays
        // at 1.
        EXPECT_EQ(counter().NbMissileKilled, c.killed + (c.alive && c.planeAlive)) << c.how;
        // Longer than the 60-frame fade, so an end-of-fade timer left behind would have fired by
        // now.
        frames(70);  // nothing of the dead missile fires later
        EXPECT_EQ(counter().NbMissileAvoided, c.avoided) << c.how;
    }
}

TEST_F(MissileTest, ATapDuringSlowMotionKillsAndPlacesTheExplosionOfItsColour) {
    struct Case {
        const char* type;
        bool chain;
        const char* explosion;
    } cases[] = {{"MissileYellow02", false, "ExplosionYellow"},
                 {"MissileYellow01", false, "ExplosionYellow"},
                 {"MissileRed01", false, "ExplosionWhite"},
                 {"MissileBlack02", false, "ExplosionWhite"},
                 {"MissileChain", true, "ExplosionWhite"}};
    world->setTimeScale(0.2);
    int seen = 0;
    // Counts the touches that get through to the hero layer; a tap taken by the circle must not
    // reach it.
    world->layoutHero->addEventListener(display::events::Touch, [&](runtime::Event&) { ++seen; });
    for (const Case& c : cases) {
        counter() = {};
        Missile& m = c.chain ? place<Missile>(*world->_poolMissileChain, c.type, 300, 200)
                             : place(*world->_poolMissile, c.type, 300, 200);
        m.SetAnimSlowMow();
        frames(2);
        // Off the centre on purpose: an explosion placed at the circle's middle instead of at the
        // tap would fail. The point is converted just before the tap, because the circle moves and
        // pulses with the missile.
        const display::Point at = m.ShapeKillTouch()->localToGlobal({3, -2});
        tap(at.x, at.y);
        EXPECT_FALSE(m.isAlive()) << c.type;
        EXPECT_EQ(counter().NbMissileKilled, 1) << c.type;
        Vx::ExplosionFx* shown = explosionShown();
        ASSERT_NE(shown, nullptr) << c.type;
        EXPECT_EQ(shown->entityType(), c.explosion) << c.type;
        EXPECT_NEAR(shown->x(), at.x, 1e-9) << c.type;
        EXPECT_NEAR(shown->y(), at.y, 1e-9) << c.type;
        EXPECT_EQ(seen, 0) << c.type;  // the touches stop at the circle
        // The lookup returns the first explosion alive, so one left over would be mistaken for the
        // next case's.
        shown->SetDieProperties();
        m.RemoveAnimSlowMow();
    }
}

TEST_F(MissileTest, AMissileTappedWhileWaitingNeverLaunches) {
    launchSound()->stop();
    Missile& m = place(*world->_poolMissile, "MissileRed02", 300, 200);
    m.SetAnimSlowMow();
    frames(10);
    const display::Point at = m.ShapeKillTouch()->localToGlobal({0, 0});
    tap(at.x, at.y);
    ASSERT_FALSE(m.isAlive());
    // Twice the length of the wait, so a launch still pending from the placement would have come.
    // The state stays at waiting because a kill does not change it.
    frames(120);
    EXPECT_EQ(m.state(), kWait);
    EXPECT_FALSE(inSpace(m));
    EXPECT_FALSE(m.particlesSmokeTrail()->isEmitting());
    EXPECT_FALSE(launchSound()->playing());
    EXPECT_EQ(counter().NbMissileAvoided, 0);
}

TEST_F(MissileTest, ATapOnAFadingMissileCountsAKillOnTopOfTheAvoid) {
    Missile& m = launched("MissileRed01", 300, 200);
    m.DieByTime();
    m.SetAnimSlowMow();
    // Well inside the fade, so the missile can still be tapped. The avoid was counted when the
    // fade began and is not taken back by the kill.
    frames(5);
    const display::Point at = m.ShapeKillTouch()->localToGlobal({0, 0});
    tap(at.x, at.y);
    EXPECT_FALSE(m.isAlive());
    EXPECT_EQ(counter().NbMissileAvoided, 1);
    EXPECT_EQ(counter().NbMissileKilled, 1);
}

// Covers the switch before and after placement, as well as off again. A switch made on a dead
// pooled object has to survive its revival, which is how a missile born during slow motion gets
// its circle.
TEST_F(MissileTest, TheCircleTakesTapsOnlyWhileSwitchedOnAndTheMissileLives) {
    struct Case {
        const char* what;
        bool switchedOn, switchedOffAgain, bornAfterSwitch, tappedAlive;
    } cases[] = {
        {"no slow motion", false, false, false, false},
        {"slow motion over", true, true, false, false},
        {"slow motion", true, false, false, true},
        {"born during slow motion", true, false, true, true},
    };
    for (const Case& c : cases) {
        // The same object that the placement below revives, fetched early so that its circle can
        // be switched on while it is still dead.
        Missile& next = dynamic_cast<Missile&>(*world->_poolMissile->GetOneDieObject());
        if (c.bornAfterSwitch) next.SetAnimSlowMow();
        Missile& m = place(*world->_poolMissile, "MissileRed01", 300, 200);
        if (c.switchedOn && !c.bornAfterSwitch) m.SetAnimSlowMow();
        if (c.switchedOffAgain) m.RemoveAnimSlowMow();
        EXPECT_EQ(m.ShapeKillTouch()->visible(), c.tappedAlive) << c.what;
        const display::Point at = m.ShapeKillTouch()->localToGlobal({0, 0});
        tap(at.x, at.y);
        EXPECT_EQ(m.isAlive(), !c.tappedAlive) << c.what;
        m.DieByKill();
        // The switch outlives the missile's death, so it has to be turned off here or the next
        // case would start with it on.
        m.RemoveAnimSlowMow();
    }
    // A dead missile's circle, switched on, is neither drawn nor hit.
    for (const auto& e : Missile::poolExplosion->iPoolableObjects()) e->SetDieProperties();
    // Every explosion has just been retired, so finding none after the tap proves that this tap
    // placed none.
    Missile& dead = missile(0);
    dead.SetAnimSlowMow();
    const display::Point at = dead.ShapeKillTouch()->localToGlobal({0, 0});
    tap(at.x, at.y);
    EXPECT_EQ(explosionShown(), nullptr);
}

TEST_F(MissileTest, TheCirclePulsesOnTheEnemyClockUntilSwitchedOff) {
    world->setTimeScale(0.2);
    Missile& m = place(*world->_poolMissile, "MissileRed01", 300, 200);
    auto& circle = *m.ShapeKillTouch();
    m.SetAnimSlowMow();
    EXPECT_DOUBLE_EQ(circle.alpha(), Missile::kKillAlpha);
    frames(30);  // 0.1 s of the enemy clock
    EXPECT_NEAR(circle.scaleX(), 1.2, 1e-9);
    EXPECT_NEAR(circle.alpha(), 0.8, 1e-9);
    frames(30);
    EXPECT_NEAR(circle.scaleY(), 1, 1e-9);
    // Stops partway into a new pulse, so the resting scale and alpha checked next must come from
    // the switch-off and not from the pulse having just finished.
    frames(15);
    m.RemoveAnimSlowMow();
    EXPECT_FALSE(circle.visible());
    EXPECT_FALSE(circle.touchable());
    EXPECT_DOUBLE_EQ(circle.scaleX(), 1);
    EXPECT_DOUBLE_EQ(circle.alpha(), Missile::kKillAlpha);
    // A pulse still running would move the scale again within these frames.
    frames(10);
    EXPECT_DOUBLE_EQ(circle.scaleX(), 1);
}

TEST_F(MissileTest, TheSmokeFollowsTheTailDriftsWithTheWorldForceAndIsCappedByTheParticleLevel) {
    struct Step {
        int level;
        int max;
    } steps[] = {{0, 20}, {2, 20}, {1, 50}, {2, 50}, {0, 20}};
    // The order of the levels matters. Level 0 sets the cap to 20 and level 1 to 50, while level 2
    // keeps whatever was there, so it is tried after each of them. The cap is read at placement,
    // hence a new placement for every step.
    Missile& m = missile(0);
    EXPECT_TRUE(world->_gpuJuglerEnnemies->contains(m.particlesSmokeTrail().get()));
    EXPECT_EQ(m.particlesSmokeTrail()->parent(), world->layoutFx.get());
    for (const Step& s : steps) {
        setParticleLevel(s.level);
        Missile& placed = place(*world->_poolMissile, "MissileRed01", 300, 200);
        // The cap is carried by the object's own emitter, so the sequence only makes sense if the
        // same missile comes back each time.
        ASSERT_EQ(&placed, &m);
        EXPECT_EQ(m.particlesSmokeTrail()->maxNumParticles(), s.max) << s.level;
        EXPECT_EQ(m.particlesSmokeTrail()->speed(), 0);
        m.DieByKill();
    }
    world->_luPhysicEnnemies.setWorldForce(0, 2);
    Missile& flying = launched("MissileRed01", 300, 200);
    frames(20);
    const auto& smoke = *flying.particlesSmokeTrail();
    // A world force of (0, 2) arrives as a gravity of (200, 0), so the two arguments are not an x
    // and a y.
    EXPECT_NEAR(smoke.gravityX(), 200, 1e-9);
    EXPECT_NEAR(smoke.gravityY(), 0, 1e-9);
    // The picture starts at x = 0 of the sprite, so the missile's own position is its tail, and
    // the smoke is emitted there.
    EXPECT_DOUBLE_EQ(smoke.emitterX(), flying.x());
    EXPECT_DOUBLE_EQ(smoke.emitterY(), flying.y());
    EXPECT_GT(smoke.numParticles(), 0);
    flying.DieByKill();
    EXPECT_FALSE(smoke.isEmitting());
    EXPECT_GT(smoke.numParticles(), 0);  // the puffs already out live on
}

TEST_F(MissileTest, TheHullIsTheNoseTriangleAndTheMarginsFollowThePicture) {
    for (const char* type : {"MissileRed01", "MissileBlack02", "MissileYellow01"}) {
        Missile& m = missile(1);
        m.ConfigEntity(type);
        const auto& image = *m.entImage();
        EXPECT_EQ(image.texture(), world->assetGame->GetTextureAtlas("Ennemies")->getTexture(type)) << type;
        const double w = image.width(), h = image.height();
        EXPECT_GE(w, 44) << type;  // the nose anchor of a chain missile sits on the nose
        // The last child is drawn on top, which keeps the picture above the kill circle. It is not
        // touchable, so a tap on the picture still reaches the circle.
        EXPECT_EQ(m.gpuSprite()->children().back().get(), &image) << type;
        EXPECT_FALSE(image.touchable());
        EXPECT_DOUBLE_EQ(image.x(), 0);
        EXPECT_DOUBLE_EQ(image.y(), -h / 2);
        EXPECT_DOUBLE_EQ(m.ShapeKillTouch()->x(), w / 2);
        const double larger = std::max(w, h);
        EXPECT_DOUBLE_EQ(m.radiusPlacable(), larger) << type;
        EXPECT_DOUBLE_EQ(m.radiusDoMirrorable(), larger / 3) << type;
        const auto shapes = m.physicBody()->shapes();
        // The same object is configured three times, so one shape means that each new hull
        // replaces the last instead of adding to it.
        ASSERT_EQ(shapes.size(), 1u) << type;
        EXPECT_EQ(shapes[0].filter().group, 2u);
        EXPECT_EQ(shapes[0].filter().mask, 7u);
        // The corners are compared as sets because their order does not matter. The base stands 6
        // in from the tail and the tip is at the full width, halfway up the picture.
        std::set<std::pair<double, double>> points, expected{{6, -h / 2}, {w, 0}, {6, h / 2}};
        for (const auto& p : shapes[0].points()) points.insert({p.x, p.y});
        EXPECT_EQ(points, expected) << type;
        EXPECT_EQ(m.physicBody()->callbackType(), Vx::PhysicCbType::CBTYPE_MISSILE());
        // The cast picks the base whose address the body holds; with several bases a plain pointer
        // to the missile may be a different address.
        EXPECT_EQ(m.physicBody()->userData(), static_cast<Vx::VxEntityBase*>(&m));
    }
    // No movement row; a row but no picture.
    for (const char* type : {"AlertMine", "MissileYellowBig"})
        EXPECT_THROW(missile(2).ConfigEntity(type), std::invalid_argument) << type;
}

TEST_F(MissileTest, ADecoyDrawsEveryMissileUntilItGoes) {
    Missile& plain = launched("MissileRed01", 300, 100);
    Vx::MissileChain& chained = place<Vx::MissileChain>(*world->_poolMissileChain, "MissileChain", 300, 300);
    // Long enough for the chain missile, placed waiting, to launch and choose a target of its own.
    frames(60);
    auto decoy = decoyAt(700, 200);
    for (Missile* m : {&plain, static_cast<Missile*>(&chained)}) m->setTargetBis(decoy);
    // Setting the decoy does not change the current target at once; the missile picks it up in its
    // next update, and the same goes for clearing it.
    frame();
    EXPECT_EQ(plain.target(), decoy);
    EXPECT_EQ(chained.target(), decoy);
    for (Missile* m : {&plain, static_cast<Missile*>(&chained)}) m->setTargetBis(nullptr);
    frame();
    EXPECT_EQ(plain.target(), plane().gpuSprite());
    EXPECT_EQ(chained.target(), chained.chainLink()->target);
    EXPECT_EQ(chained.target(), plane().gpuSprite());  // the leader follows the plane
}

TEST_F(MissileTest, ARestartRetiresMissilesWithTheirTimersAndSwitchesTheCircleOff) {
    Missile& m = place(*world->_poolMissile, "MissileRed01", 300, 200);
    m.SetAnimSlowMow();
    // Half of the wait, so the launch timer is still pending when the world restarts.
    frames(30);
    world->Restart();
    EXPECT_FALSE(m.isAlive());
    EXPECT_FALSE(m.ShapeKillTouch()->visible());
    EXPECT_FALSE(m.ShapeKillTouch()->touchable());
    // The launch was 30 frames away, so a timer that survived the restart would have fired by now.
    frames(60);
    EXPECT_EQ(m.state(), kWait);
    EXPECT_FALSE(inSpace(m));
}

TEST_F(MissileTest, RendersItsSmokeBehindItAndTheKillCircleAroundIt) {
    Missile& m = launched("MissileRed01", 150, 225);
    auto decoy = decoyAt(900, 225);
    m.setTargetBis(decoy);
    // With the decoy level and to the right, the missile flies nearly flat, leaving its smoke to
    // the left where it is sampled.
    frames(40);
    m.SetAnimSlowMow();
    SDL_Surface* shot = display::renderToSurface(*world, 800, 450, 1);
    std::filesystem::create_directories(VX_CONTACT_DIR);
    display::savePng(shot, std::filesystem::path(VX_CONTACT_DIR) / "Missile.png");
    auto channels = [&](double x, double y) {
        const std::uint32_t p = display::pixelAt(shot, static_cast<int>(x), static_cast<int>(y));
        // The pixel is packed with red in the highest byte, then green and blue; the lowest byte
        // is dropped.
        return std::array<int, 3>{int(p >> 24), int((p >> 16) & 0xFF), int((p >> 8) & 0xFF)};
    };
    const double w = m.entImage()->width(), h = m.entImage()->height();
    // The sea is sampled 80 below the missile, clear of the circle, as the reference. Smoke is
    // taken 40 behind the tail, and the circle 6 below the picture's edge, where only the disc can
    // show.
    const auto sea = channels(m.x() + w / 2, m.y() + 80);
    const auto smoke = channels(m.x() - 40, m.y());
    const auto circle = channels(m.x() + w / 2, m.y() + h / 2 + 6);
    // The samples are plain numbers by now; the reading function uses the surface and must not be
    // called after this.
    SDL_FreeSurface(shot);
    EXPECT_GT(smoke[0], sea[0] + 40);  // grey-white puffs over the blue
    EXPECT_GT(circle[0], circle[2]);   // the red disc shows beyond the picture
    EXPECT_GT(circle[0], sea[0] + 40);
}

}  // namespace
