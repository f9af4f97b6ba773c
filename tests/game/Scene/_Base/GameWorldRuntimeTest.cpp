// The game world's frame, its party operations and its lifecycle.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstring>
#include <filesystem>
#include <numbers>

#include "framework/Core/Asset/Sfx.h"
#include "framework/Enums/LudoraEnums.h"
#include "game/Gll/Entity/Backrgound/Cloud.h"
#include "game/Gll/Entity/Ennemy/MissileChain.h"
#include "game/Gll/Entity/Hero/HeroPlane.h"
#include "game/Gll/GameMaster/Placer/Placer.h"
#include "platform/display/RenderToImage.h"
#include "platform/runtime/Keys.h"
#include "tests/game/Scene/_Base/WorldFixture.h"

namespace {

using Log = std::vector<std::string>;

// Writes into the log when the scene updates it.
struct UpdateProbe : Ludora::ISceneManagable {
    // Not owned. It points at the fixture's log, which outlives the world because TearDown
    // releases the world while the fixture still exists.
    Log* log;
    explicit UpdateProbe(Log* l) : log(l) {}
    void Draw() override {}
    void Start() override {}
    void Update() override { log->push_back("update"); }
    void AfterUpdate() override {}
    void Pause() override {}
    void Resume() override {}
    void End() override {}
};

// Writes into the log what a clock advances it by.
struct ClockProbe : display::Animatable {
    Log* log;
    std::string name;
    ClockProbe(Log* l, std::string n) : log(l), name(std::move(n)) {}
    // Turns seconds into frames at 60 per second, so a clock at normal speed logs 1.000000 and one
    // at scale 0.2 logs 0.200000. The six decimals also hide small rounding errors.
    void advanceTime(double s) override { log->push_back(name + " " + std::to_string(s * 60)); }
};

// The least an armature needs to sit on the skeletal clock: an empty sprite to show, and a log
// line whenever it is advanced.
struct ArmatureProbe : skeleton::Armature {
    Log* log;
    std::shared_ptr<display::DisplayObject> shown = std::make_shared<display::Sprite>();
    explicit ArmatureProbe(Log* l) : log(l) {}
    std::shared_ptr<display::DisplayObject> display() const override { return shown; }
    void advanceTime(double s) override { log->push_back("skeletal " + std::to_string(s * 60)); }
    bool gotoAndPlay(std::string_view) override { return true; }
    void setAnimationTimeScale(double) override {}
    double animationTimeScale() const override { return 1; }
};

// Formats the expected number exactly as the clock probes do, so the log can be compared as plain
// text.
std::string steps(double f) {
    return std::to_string(f);
}

class GameWorldRuntimeTest : public test::WorldTest {
  protected:
    // Probes on every clock, an update probe and two overlapping bodies whose meeting is logged.
    void probe() {
        // Needs makeWorld first, since the world pointer is null until then.
        w = world.get();
        probes = std::make_shared<UpdateProbe>(&log);
        // Goes to the end of the scene's own list, so it is updated after the entities.
        w->iSceneManagableObjects->push_back(probes);
        w->_gpuJuglerEnnemies->add(std::make_shared<ClockProbe>(&log, "enemies"));
        w->_gpuJuglerHero->add(std::make_shared<ClockProbe>(&log, "hero"));
        w->_skWorldClockEnnemies->add(std::make_shared<ArmatureProbe>(&log));
        // Two fresh callback types, so the listener answers to these two bodies and not to any
        // game entity.
        const auto a = physics::CallbackType::create(), b = physics::CallbackType::create();
        bodyA = std::make_unique<physics::Body>(a);
        bodyB = std::make_unique<physics::Body>(b);
        // Neither body is moved, so two circles of radius 10 lie on the same spot and overlap from
        // the first step.
        for (auto* body : {bodyA.get(), bodyB.get()}) body->addShape(physics::Shape::circle(10));
        w->_physicSpaceCollision->addBeginListener(a, b,
                                                   [this](auto&, auto&, auto) { log.push_back("physics"); });
    }
    // Kept apart from probe so that the bodies can enter the space again and raise a new begin
    // event.
    void meet() {
        w->_physicSpaceCollision->add(*bodyA);
        w->_physicSpaceCollision->add(*bodyB);
    }

    test::World* w = nullptr;
    Log log;
    std::shared_ptr<UpdateProbe> probes;
    // The space only gets references to the bodies. They are owned here and outlive the world,
    // which TearDown drops first.
    std::unique_ptr<physics::Body> bodyA, bodyB;
};

// The log keeps the order of the calls, so one comparison checks both the sequence within a frame
// and the step each clock receives.
TEST_F(GameWorldRuntimeTest, AFrameUpdatesThenAdvancesTheScaledClocksThenStepsThePhysics) {
    makeWorld();
    enter();
    probe();
    struct Case {
        double enemies, hero;
        Log expected;
    } cases[] = {
        {1, 1, {"update", "enemies " + steps(1), "hero " + steps(1), "skeletal " + steps(1), "physics"}},
        // The skeletal clock follows the hero's scale, not the enemies'.
        {0.2, 1, {"update", "enemies " + steps(0.2), "hero " + steps(1), "skeletal " + steps(1), "physics"}},
        {0.2,
         0.2,
         {"update", "enemies " + steps(0.2), "hero " + steps(0.2), "skeletal " + steps(0.2), "physics"}},
    };
    for (const Case& c : cases) {
        w->_luPhysicEnnemies.setScaleTime(c.enemies);
        w->_luPhysicHero.setScaleTime(c.hero);
        log.clear();
        // A begin event comes once per contact, so the bodies are taken out and put back before
        // each frame; otherwise the second case would log no physics line. In the first round they
        // are not in the space yet, and remove has to accept that.
        w->_physicSpaceCollision->remove(*bodyA);
        w->_physicSpaceCollision->remove(*bodyB);
        meet();
        harness->frame();
        EXPECT_EQ(log, c.expected);
    }
}

// The force change runs on slowed time. At scale 0.2, 300 frames count as 60, which is one second,
// so after 150 frames angle and strength are exactly half way: π/2 and 1.
TEST_F(GameWorldRuntimeTest, SlowMotionSlowsTheWorldForceChangeButNotThePartyClock) {
    makeWorld();
    enter();
    world->setTimeScale(0.2);
    world->setWorldForceTweened(std::numbers::pi, 2);
    frames(150);
    EXPECT_NEAR(world->_velocityWorldForce, 1, 1e-9);
    EXPECT_NEAR(world->_luPhysicHero.worldForceAngleRad(), std::numbers::pi / 2, 1e-9);
    frames(150);
    EXPECT_NEAR(world->_luPhysicEnnemies.worldForceVelocity(), 2, 1e-9);
    // The wind is the force's share along x: 2 · cos π = -2.
    EXPECT_NEAR(world->_luPhysicEnnemies.windForce(), -2, 1e-9);
    // The party clock counts real frames, so it shows 300 and not 60.
    EXPECT_EQ(world->counterTime.nbElapsedFrame(), 300u);
}

// The alert lives 1.3 s, which is 78 frames at normal speed. At scale 0.2 this becomes 78 / 0.2 =
// 390 frames, so it is still alive after 389 and gone after one more.
TEST_F(GameWorldRuntimeTest, DuringSlowMotionAnEdgeAlertLastsFiveTimesLonger) {
    makeWorld();
    enter();
    world->setTimeScale(0.2);
    Vx::Placer::Place(*world->_poolMissile, "MissileRed01", 1, 10, 7);
    // The world is new and no alert has been used, so the first one in the pool is the one just
    // placed.
    auto& alert = *world->_poolAlert->iPoolableObjects()[0];
    ASSERT_TRUE(alert.isAlive());
    frames(389);
    EXPECT_TRUE(alert.isAlive());
    frames(1);  // 1.3 s of the enemies' clock
    EXPECT_FALSE(alert.isAlive());
}

// A force of 1 stays silent and 1.5 is heard, with no frame needed in between. Restart has to stop
// the sound, or it would carry over into the next party.
TEST_F(GameWorldRuntimeTest, OnlyAStrongWindBlows) {
    makeWorld();
    enter();
    auto wind = world->assetGame->GetSfx("Wind01_Mp3_Sfx");
    world->setWorldForceTweened(0, 1);
    EXPECT_FALSE(wind->playing());
    world->setWorldForceTweened(0, 1.5);
    EXPECT_TRUE(wind->playing());
    world->Restart();
    EXPECT_FALSE(wind->playing());
}

TEST_F(GameWorldRuntimeTest, AStartBeginsANewPartyWithItsEntitiesRetired) {
    makeWorld();
    // Draw is called by hand before the scene is entered, to show that the plane does not wait for
    // Start to come alive.
    world->Draw();
    EXPECT_TRUE(world->_plane->isAlive());  // born before the first frame
    enter();
    Vx::SceneCounter& counter = world->currentSceneCounter;
    // Gives each counter a value other than zero, so that a field which Restart leaves alone can
    // be told from one it clears.
    for (std::int32_t* field :
         {&counter.NbMissileAvoided, &counter.NbMissileKilled, &counter.NbMineKilled,
          &counter.NbAsteroidKilled, &counter.NbPlaneCrashed, &counter.TimePlayed, &counter.Score_TimePlayed,
          &counter.Score_NbMissileAvoided, &counter.Score_NbMissileKilled, &counter.Score_CurrentSceneScore,
          &counter.NbWave, &counter.LevelWaveMax, &counter.NbCoins})
        *field = 5;
    world->continuIsUsed = true;
    Vx::Placer::Place(*world->_poolMissile, "MissileRed01", 1, 10, 7);
    auto* cloud = dynamic_cast<Vx::Cloud*>(world->_poolCloud->iPoolableObjects()[0].get());
    // Clouds are scenery and are not retired with the other entities. The odd place, 333, shows
    // that this cloud was left alone and not placed anew.
    cloud->PlaceOnGame(333, 111, 0);
    frames(40);
    // Takes the chain's target away, so the check below passes only if Restart sets it again. The
    // same is done before Continu in the next test.
    Vx::MissileChain::InitChain(nullptr);
    world->Restart();
    // Two fields keep their 5 through a restart, Score_TimePlayed and LevelWaveMax; the others go
    // back to zero.
    const Vx::SceneCounter zero{.Score_TimePlayed = 5, .LevelWaveMax = 5};
    // Compares the whole struct byte by byte, so a field added later is covered too, even if it is
    // not in the list above.
    EXPECT_EQ(std::memcmp(&counter, &zero, sizeof zero), 0);
    EXPECT_FALSE(world->continuIsUsed);
    EXPECT_EQ(world->counterTime.nbElapsedFrame(), 0u);
    EXPECT_FALSE(world->_poolMissile->iPoolableObjects()[0]->isAlive());
    EXPECT_TRUE(cloud->isAlive());
    EXPECT_DOUBLE_EQ(cloud->x(), 333);
    EXPECT_TRUE(world->_plane->isAlive());
    EXPECT_DOUBLE_EQ(world->_plane->x(), 100);
    EXPECT_DOUBLE_EQ(world->_plane->y(), 164.75);
    EXPECT_EQ(Vx::MissileChain::chainHeadTarget(), world->_plane->gpuSprite());
    // The party clock has to be running again after the restart, not only be set to zero.
    frames(2);
    EXPECT_EQ(world->counterTime.nbElapsedFrame(), 2u);
}

// 30 frames before the pause and 5 after Continu make 35; the 10 frames in between are not
// counted. Unlike Restart, Continu starts the clock again without clearing it.
TEST_F(GameWorldRuntimeTest, AContinueCountsOnFromWhereThePartyClockWasPaused) {
    makeWorld();
    enter();
    frames(30);
    world->counterTime.Pause();
    frames(10);
    Vx::MissileChain::InitChain(nullptr);
    world->Continu();
    frames(5);
    EXPECT_EQ(world->counterTime.nbElapsedFrame(), 35u);
    EXPECT_TRUE(world->continuIsUsed);
    EXPECT_EQ(Vx::MissileChain::chainHeadTarget(), world->_plane->gpuSprite());
}

// While the BaseGameSc constructor runs, the object is not yet a World, so a virtual call goes to
// the base version and the count stays at 0. Afterwards entering and restarting each add one.
TEST_F(GameWorldRuntimeTest, TheSlowMotionEndReachesTheSceneAtEveryStartButNotWhileItIsBuilt) {
    makeWorld();
    EXPECT_EQ(world->slowMowEnds, 0);
    enter();
    EXPECT_EQ(world->slowMowEnds, 1);
    world->Restart();
    EXPECT_EQ(world->slowMowEnds, 2);
}

TEST_F(GameWorldRuntimeTest, TheArrowKeysSteerThePlane) {
    makeWorld();
    enter();
    const double before = world->_plane->gpuSprite()->rotation();
    // The events go to the stage, the same way as real key presses. The key counts as held until
    // its KeyUp, so one KeyDown turns the plane in each of the ten frames.
    runtime::KeyboardEvent down(runtime::events::KeyDown, runtime::keys::Left);
    Ludora::LuLudora::flashStage()->dispatchEvent(down);
    frames(10);
    EXPECT_NEAR(world->_plane->gpuSprite()->rotation(), before - 10 * world->_plane->stepSpeedRotation(),
                1e-9);
    runtime::KeyboardEvent up(runtime::events::KeyUp, runtime::keys::Left);
    Ludora::LuLudora::flashStage()->dispatchEvent(up);
    // Read after the key is released; ten more frames must then leave the angle exactly as it is.
    const double straight = world->_plane->gpuSprite()->rotation();
    frames(10);
    EXPECT_DOUBLE_EQ(world->_plane->gpuSprite()->rotation(), straight);
}

TEST_F(GameWorldRuntimeTest, AmbienceStartsOnceAndThePausedSceneSilencesThePack) {
    makeWorld();
    enter();
    auto ambience = world->assetGame->GetSfx("Hamb01_Mp3_Amb");
    world->PlaySoundHamb01();
    ASSERT_TRUE(ambience->playing());
    // A marker: a second start would set the volume again, so finding 0.1 afterwards shows that
    // the call did nothing while the sound was playing.
    ambience->setVolume(0.1);
    world->PlaySoundHamb01();
    EXPECT_DOUBLE_EQ(ambience->volume(), 0.1);
    frames(5);  // the sound moves on, so that a stop keeps a place to resume from
    world->Pause();
    EXPECT_FALSE(ambience->playing());
    world->Resume();
    EXPECT_TRUE(ambience->playing());
}

TEST_F(GameWorldRuntimeTest, EndingSavesTheProfile) {
    makeWorld();
    enter();
    // Removes any file left by an earlier test, so the coins read back can only come from this
    // save.
    std::filesystem::remove(Vx::Bll::SaveFilePath());
    profile().current_NbCoins = 4321;
    // Changing to another scene is what ends the world. The fixture still owns it, so its state
    // can be read afterwards.
    Ludora::LuLudora::setScene(std::make_shared<Ludora::LuScene>());
    EXPECT_EQ(world->luSceneState(), Ludora::EnumLuSceneState::END);
    EXPECT_EQ(Vx::Player::loadPlayerData(Vx::Bll::SaveFilePath()).current_NbCoins, 4321);
}

TEST_F(GameWorldRuntimeTest, AFailedSaveStillEndsTheScene) {
    makeWorld();
    enter();
    std::filesystem::remove(Vx::Bll::SaveFilePath());
    // A directory with something in it now stands where the save file should go, so the file
    // cannot be written. The error must not stop the change of scene.
    std::filesystem::create_directories(Vx::Bll::SaveFilePath() + "/blocked");
    Ludora::LuLudora::setScene(std::make_shared<Ludora::LuScene>());
    EXPECT_EQ(world->luSceneState(), Ludora::EnumLuSceneState::END);
    // The directory is not empty, so a plain remove would fail and leave the path blocked for
    // later tests.
    std::filesystem::remove_all(Vx::Bll::SaveFilePath());
}

TEST_F(GameWorldRuntimeTest, RendersTheSeaTheCloudsAndThePlane) {
    makeWorld();
    enter();
    frames(3);
    SDL_Surface* shot = display::renderToSurface(*world, 800, 450, 1);
    std::filesystem::create_directories(VX_CONTACT_DIR);
    // The picture is also kept on disk to be looked at; the test itself relies on two pixels only.
    display::savePng(shot, std::filesystem::path(VX_CONTACT_DIR) / "GameWorld.png");
    const std::uint32_t sea = display::pixelAt(shot, 400, 440);
    // The pixel is packed with red in the top byte and blue in bits 8 to 15.
    EXPECT_GT((sea >> 8) & 0xFF, (sea >> 24) & 0xFF);  // blue over red
    // The centre of the stage, where the fourth cloud starts.
    const std::uint32_t cloud = display::pixelAt(shot, 400, 225);
    EXPECT_GT((cloud >> 24) & 0xFF, 0xD0);  // the cloud in the middle is near white
    SDL_FreeSurface(shot);
}

}  // namespace
