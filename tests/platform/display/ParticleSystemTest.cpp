/*
 * Steps particle systems by hand at sixty frames a second and checks how many particles live,
 * where they are and how they are drawn. Nearly every test starts from tenASecond and changes only
 * the settings it is about, so the expected figures follow from ten births a second and a life of
 * one second. Positions are read through getBounds in the system's own space, which needs no
 * texture or renderer. Tests that need exact paths pass a constant random source.
 */
#include "platform/display/ParticleSystem.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "Headless.h"
#include "platform/display/Juggler.h"
#include "platform/display/Stage.h"

using namespace display;
using display::testing::Picture;

namespace {
constexpr double kFrame = 1.0 / 60;
constexpr double kDegree = 3.14159265358979323846 / 180;

// Ten particles a second living one second each, born still at the emitter.
ParticleSettings tenASecond() {
    ParticleSettings s;
    s.maxParticles = 10;
    s.lifespan = 1;
    s.speed = 0;
    s.startSize = s.endSize = 4;
    return s;
}

// A source that always gives the same draw: 0.5 makes every variance vanish.
UniformRandom constant(double value) {
    return [value] { return value; };
}

// Rounds to whole frames, since the division may land just beside a whole number: 0.5 s is 30
// steps and 0.95 s is 57.
void run(ParticleSystem& system, double seconds) {
    for (int i = 0, n = static_cast<int>(std::lround(seconds / kFrame)); i < n; ++i)
        system.advanceTime(kFrame);
}

// Runs frame by frame, checking the cap at every frame; gives the most particles held at once.
int mostHeld(ParticleSystem& system, int frames) {
    int most = 0;
    for (int i = 0; i < frames; ++i) {
        system.advanceTime(kFrame);
        EXPECT_LE(system.numParticles(), system.maxNumParticles()) << "frame " << i;
        most = std::max(most, system.numParticles());
    }
    return most;
}
}  // namespace

TEST(ParticleSystem, KeepsWithinItsCapWhateverTheStepsAndTheCapChanges) {
    ParticleSystem system(tenASecond(), nullptr);
    system.start();
    // 300 frames are five lifetimes, so births and deaths have long balanced at ten.
    EXPECT_EQ(mostHeld(system, 300), 10);

    // A huge step emits no more than there is room for, and returns.
    system.advanceTime(1e9);
    EXPECT_LE(system.numParticles(), 10);
    EXPECT_TRUE(system.isEmitting());

    run(system, 0.5);
    // The surplus goes at once, not at the next advance: the count is read before time moves on.
    system.setMaxNumParticles(4);
    EXPECT_EQ(system.numParticles(), 4);
    EXPECT_EQ(mostHeld(system, 120), 4);

    // Raising the cap raises the rate with it: 30 a second, all of them kept.
    system.setMaxNumParticles(30);
    // Two seconds are two full lifetimes. 29 rather than 30 allows for a particle dying just
    // before its successor is born.
    EXPECT_GE(mostHeld(system, 120), 29);
}

TEST(ParticleSystem, LoweringTheCapDropsTheOldestParticles) {
    ParticleSettings s = tenASecond();
    s.speed = 100;
    s.emitAngle = 0;  // every particle flies right: the oldest are the furthest
    ParticleSystem system(s, nullptr);
    system.start();
    // At 100 a second the oldest particle is then some 90 units out, while the three youngest,
    // born 0.1 s apart, reach only about 25. The drop of more than 50 shows that the old ones
    // went.
    run(system, 0.95);
    const double oldestReach = system.getBounds(&system).right();
    system.setMaxNumParticles(3);
    EXPECT_LT(system.getBounds(&system).right(), oldestReach - 50);
}

TEST(ParticleSystem, StopLetsTheLivingParticlesLiveOn) {
    ParticleSystem system(tenASecond(), nullptr);
    system.start();
    run(system, 0.5);
    const int alive = system.numParticles();
    ASSERT_GT(alive, 3);

    system.stop();
    EXPECT_FALSE(system.isEmitting());
    // The oldest particle is about 0.7 s old after this step, still within its one second.
    run(system, 0.2);
    EXPECT_GT(system.numParticles(), 0);
    EXPECT_LE(system.numParticles(), alive);
    // Now 1.2 s have passed since the stop, more than a whole life, so even the last one born is
    // gone.
    run(system, 1.0);
    EXPECT_EQ(system.numParticles(), 0);
}

TEST(ParticleSystem, AStartWithADurationStopsByItself) {
    // The gift burst's emitters: a short start gives a short burst, and nothing after it.
    struct Case {
        // Births come 0.1 s apart, the first at once: a start of 0.25 s has them at 0, 0.1 and
        // 0.2, which makes 3. Zero and negative durations give none.
        double seconds;
        int born;
    } cases[] = {{0.25, 3}, {0.15, 2}, {0.05, 1}, {0.0, 0}, {-1.0, 0}};
    for (const Case& c : cases) {
        ParticleSystem system(tenASecond(), nullptr);
        system.start(c.seconds);
        // Longer than the longest start but shorter than a life, so the living are exactly those
        // born.
        run(system, 0.5);
        EXPECT_FALSE(system.isEmitting()) << c.seconds;
        EXPECT_EQ(system.numParticles(), c.born) << c.seconds;
    }
}

TEST(ParticleSystem, ParticlesMoveAsTheirSettingsSay) {
    // One particle, followed for half a second; positions relative to the emitter at its birth.
    struct Case {
        const char* what;
        void (*tune)(ParticleSettings&);
        void (*afterBirth)(ParticleSystem&);
        // 0.5 leaves each value at its middle, 0.0 takes it to the low end of its variance.
        double random;
        // Taken from the laws of motion at half a second: gravity 200 gives 200 * 0.5² / 2 = 25,
        // and speed 10 with an outward acceleration of 100 gives 5 + 12.5 = 17.5.
        double x, y;
    } cases[] = {
        {"thrown down at 100/s", [](ParticleSettings& s) { s.speed = 100, s.emitAngle = 90 * kDegree; },
         [](ParticleSystem&) {}, 0.5, 0, 50},
        {"falling from rest", [](ParticleSettings& s) { s.gravityY = 200; }, [](ParticleSystem&) {}, 0.5, 0,
         25},
        {"gravity changed on the living", [](ParticleSettings&) {},
         [](ParticleSystem& p) { p.setGravityX(100); }, 0.5, 12.5, 0},
        {"a moved emitter leaves it behind",
         [](ParticleSettings& s) { s.speed = 100, s.emitAngle = 90 * kDegree; },
         [](ParticleSystem& p) { p.setEmitterX(300), p.setEmitterY(300); }, 0.5, 0, 50},
        {"pushed away from its birth point",
         [](ParticleSettings& s) { s.speed = 10, s.radialAcceleration = 100; }, [](ParticleSystem&) {}, 0.5,
         17.5, 0},
        {"born at the low end of its variance",
         [](ParticleSettings& s) {
             // The base speed is 0, so the low end is -20: thrown down at a negative speed, the
             // particle rises 10 in half a second. Its birth point moves to -8.
             s.emitterXVariance = 8, s.speedVariance = 20, s.emitAngle = 90 * kDegree;
         },
         [](ParticleSystem&) {}, 0.0, -8, -10},
        {"circling in from the outer radius",
         [](ParticleSettings& s) {
             // The radius shrinks from 40 to 0 over the one-second life, so it is 20 at half time,
             // when the angle has turned 45 degrees.
             s.emitterType = EmitterType::Radial, s.maxRadius = 40, s.minRadius = 0,
             s.rotatePerSecond = 90 * kDegree;
         },
         [](ParticleSystem&) {}, 0.5, 20 * std::cos(45 * kDegree), 20 * std::sin(45 * kDegree)},
    };
    for (const Case& c : cases) {
        ParticleSettings s = tenASecond();
        s.speed = 0;
        c.tune(s);
        s.startSize = s.endSize = 0;  // the bounds are then the particle's centre
        ParticleSystem system(s, nullptr, constant(c.random));
        // Shorter than the 0.1 s between births, so exactly one particle is born.
        system.start(kFrame / 2);
        system.advanceTime(kFrame);  // born, not moved yet
        ASSERT_EQ(system.numParticles(), 1) << c.what;
        // Runs after the birth, so that its changes meet a particle already living.
        c.afterBirth(system);
        run(system, 0.5);
        const Rectangle at = system.getBounds(&system);
        EXPECT_NEAR(at.x, c.x, 1.0) << c.what;
        EXPECT_NEAR(at.y, c.y, 1.0) << c.what;
    }
}

TEST(ParticleSystem, ColourSizeAndBlendChangeOverALife) {
    ParticleSettings s = tenASecond();
    s.startColor = {1, 0, 0, 1};
    s.endColor = {0, 0, 1, 0};
    s.startSize = 10;
    s.endSize = 30;
    auto system = std::make_shared<ParticleSystem>(s, Texture::solid(4, 4, 0xFFFFFFFF), constant(0.5));
    system->setEmitterX(50);
    system->setEmitterY(50);
    system->start(kFrame / 2);
    system->advanceTime(kFrame);
    run(*system, 0.5);  // half its life: purple at half opacity, 20 wide

    Picture half(*system, 100, 100);
    auto mid = half.at(50, 50);
    // Red has fallen from 1 to 0.5 and alpha too, so over black the channel is 255 * 0.5 * 0.5,
    // about 64. Blue has risen to the same value.
    EXPECT_NEAR(mid.r, 64, 6);
    EXPECT_NEAR(mid.b, 64, 6);
    // The square is 20 wide around x = 50, so it spans 40 to 60: 58 lies inside and 63 outside.
    EXPECT_EQ(half.at(58, 50).r, mid.r);  // inside the 20-wide square
    EXPECT_EQ(half.at(63, 50).r, 0);      // outside it

    system->setBlendMode(BlendMode::Add);
    Picture added(*system, 100, 100, 0x404040);
    // Adding keeps the whole background: 64 + 64 = 128, where normal blending would first halve
    // the background.
    EXPECT_NEAR(added.at(50, 50).r, 0x40 + 64, 6);
}

TEST(ParticleSystem, AllParticlesGoOutInOneDrawCallAndTakeNoTouches) {
    display::testing::CountingEngine counting;
    Engine& engine = counting.engine;
    ParticleSettings s = tenASecond();
    s.maxParticles = 50;
    s.speed = 60;
    s.emitAngleVariance = 180 * kDegree;
    auto system = std::make_shared<ParticleSystem>(s, Texture::solid(4, 4, 0xFFFFFFFF));
    system->setEmitterX(400);
    system->setEmitterY(225);
    engine.stage().addChild(system);
    // The engine's frames move the system only through its juggler; being on the stage merely gets
    // it drawn.
    engine.juggler().add(system);
    system->start();
    // 1.5 s at 50 births a second and a one-second life: the system is full by now.
    for (int i = 0; i < 90; ++i) engine.advanceFrame(kFrame);
    ASSERT_GT(system->numParticles(), 40);
    EXPECT_EQ(engine.lastFrameDrawCalls(), 2);  // the stage's background, then every particle
    // The emitter's own position, from which the particles spread, still answers with the stage
    // behind them.
    EXPECT_EQ(engine.stage().hitTest({400, 225}), &engine.stage());
}

TEST(ParticleSystem, TheSameRandomSourceGivesTheSameParticles) {
    ParticleSettings s = tenASecond();
    s.speed = 50;
    s.emitAngleVariance = 180 * kDegree;
    s.lifespanVariance = 0.5;
    auto bounds = [&s](UniformRandom random) {
        ParticleSystem system(s, nullptr, std::move(random));
        system.start();
        run(system, 1.5);
        return system.getBounds(&system);
    };
    // With no source given, two systems must still agree, so the default one starts from the same
    // state each time.
    EXPECT_EQ(bounds(nullptr), bounds(nullptr));
    EXPECT_EQ(bounds(constant(0.9)), bounds(constant(0.9)));
    // Guards the two checks above: they would also pass if the random source were ignored.
    EXPECT_NE(bounds(nullptr), bounds(constant(0.9)));
}
