// The laser gun in the game world: its edge and facing, its firing sequence on the enemy and skeletal
// clocks, its beam in the physics space only while it fires, its two voices and its countdown bar.
#include "game/Gll/Entity/Ennemy/LaserGun.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <filesystem>
#include <numbers>

#include "framework/Core/Asset/Sfx.h"
#include "game/Gll/Entity/EntityStateType.h"
#include "game/Gll/GameMaster/Placer/Placer.h"
#include "game/Gll/Physic/PhysicCbType.h"
#include "platform/display/RenderToImage.h"
#include "tests/game/Scene/_Base/WorldFixture.h"

namespace {

using Vx::EntityStateType;
using Vx::LaserGun;
constexpr double kPi = std::numbers::pi;
constexpr double W = 800, H = 450;

class LaserGunTest : public test::WorldTest {
  protected:
    void SetUp() override {
        WorldTest::SetUp();
        makeWorld();
        enter();
        // The pack's sounds outlive a test; a voice still playing from the last one would count.
        for (auto* voice : {&first, &second}) {
            *voice = world->assetGame->GetSfx(voice == &first ? "LaserGun_Mp3_Sfx" : "LaserGunM02_Mp3_Sfx");
            (*voice)->stop();
        }
    }
    LaserGun& gun(std::size_t i = 0) const {
        return dynamic_cast<LaserGun&>(*world->_poolLaserGun->iPoolableObjects()[i]);
    }
    void place(double x, double y) {
        const display::Point at{x, y};
        Vx::Placer::Place(*world->_poolLaserGun, "LaserGun", 1, 2, EntityStateType::WaitToAppears, &at);
    }
    bool beamLive(const LaserGun& g) const { return world->_physicSpaceCollision->contains(*g.physicBody()); }
    // What can be seen of the gun's sequence.
    std::string look(const LaserGun& g) const {
        std::string out = g.isAlive() ? "" : "dead ";
        out += "await:" + std::string(g.awaitedAnimation());
        if (beamLive(g)) out += " beam";
        if (g.progressBarLaser()->visible()) out += " bar";
        return out;
    }

    std::shared_ptr<Ludora::Sfx> first, second;
};

TEST_F(LaserGunTest, TakesTheEdgeOfItsPlacementFacingIntoTheScreen) {
    struct Case {
        const char* name;
        int code;
        display::Point point;
        double facing;
        bool onX;  // the gun is on x = edge (else on y = edge)
        double edge;
    } cases[] = {
        {"left", 10, {}, 0, true, 0},
        {"right", 11, {}, kPi, true, W},
        {"top", 12, {}, kPi / 2, false, 0},
        {"bottom", 17, {}, -kPi / 2, false, H},
        {"bottom-left corner: x first", 2, {0, H}, 0, true, 0},
        {"bottom-right corner", 2, {W, H}, kPi, true, W},
        {"inside keeps the facing of its birth", 2, {400, 200}, 0, true, 400},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        world->Restart();
        const int alerts = [&] {
            int n = 0;
            for (const auto& a : world->_poolAlert->iPoolableObjects()) n += a->isAlive();
            return n;
        }();
        Vx::Placer::Place(*world->_poolLaserGun, "LaserGun", 1, c.code, EntityStateType::WaitToAppears,
                          &c.point);
        const LaserGun& g = gun();
        ASSERT_TRUE(g.isAlive());
        // Exactly: the contact rules tell a side laser by a rotation of exactly 0 or π.
        if (c.code != 17 || (g.x() != 0 && g.x() != W)) {
            EXPECT_EQ(g.gpuSprite()->rotation(), c.facing);
        }
        EXPECT_EQ(c.onX ? g.x() : g.y(), c.edge);
        EXPECT_EQ(g.state(), EntityStateType::WaitToAppears);
        EXPECT_FALSE(beamLive(g));
        int now = 0;
        for (const auto& a : world->_poolAlert->iPoolableObjects()) now += a->isAlive();
        EXPECT_EQ(now, alerts);  // no edge alert
    }
}

TEST_F(LaserGunTest, WarnsLoadsFiresCountsDownAndLeavesOnTheEnemyAndSkeletalClocks) {
    // Frame numbers after the placement. The warning ends on the enemy clock; "Load" (0.9 s) starts
    // then and advances in the same frame; "FireStart" (0.3 s) starts inside the skeletal clock's
    // advance; the 3 s countdown starts after the enemy clock's advance; "FireEnd" (0.45 s) starts
    // on the enemy clock and advances in that frame.
    struct Case {
        double scale;
        std::vector<std::pair<int, std::string>> expected;
        int halfCountdown;
    } cases[] = {
        {1,
         {{0, "await:"},
          {60, "await:Load"},
          {113, "await:FireStart beam"},
          {131, "await: beam bar"},
          {311, "await:FireEnd bar"},
          {337, "dead await:"}},
         131 + 90},
        // Slow motion stretches all of it five times.
        {0.2,
         {{0, "await:"},
          {300, "await:Load"},
          {569, "await:FireStart beam"},
          {659, "await: beam bar"},
          {1559, "await:FireEnd bar"},
          {1693, "dead await:"}},
         659 + 450},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scale);
        world->Restart();
        world->setTimeScale(c.scale);
        first->stop();
        place(0, 300);
        LaserGun& g = gun();
        std::vector<std::pair<int, std::string>> seen{{0, look(g)}};
        for (int f = 1; f <= c.expected.back().first + 30; ++f) {
            frames(1);
            if (look(g) != seen.back().second) seen.emplace_back(f, look(g));
            if (f == c.expected[1].first) {
                EXPECT_TRUE(first->playing());
            }
            if (f == c.expected[3].first) {
                EXPECT_DOUBLE_EQ(g.progressBarLaser()->fillWidth(), 42);
            }
            if (f == c.halfCountdown) {
                EXPECT_NEAR(g.progressBarLaser()->fillWidth(), 21, 1e-9);
            }
            if (f == c.expected[4].first) {
                EXPECT_NEAR(g.progressBarLaser()->fillWidth(), 0, 1e-9);
            }
        }
        EXPECT_EQ(seen, c.expected);
        EXPECT_FALSE(g.gpuSprite()->visible());
        EXPECT_EQ(g.state(), EntityStateType::WaitToAppears);  // the sequence never changed it
    }
}

TEST_F(LaserGunTest, TheBeamIsAThreeWideLineAcrossTheScreenThatMeetsOnlyWhileItFires) {
    struct Case {
        const char* name;
        display::Point gun, probe;
        bool met;
    } cases[] = {
        {"side, on the line", {0, 300}, {700, 301.4}, true},
        {"side, beside the line", {0, 300}, {700, 301.6}, false},
        {"from the right", {W, 300}, {5, 298.6}, true},
        {"from the top, to the bottom", {250, 0}, {251.4, 445}, true},
        {"behind the gun", {W, 300}, {W + 5, 300}, false},
    };
    const physics::CallbackType probeKind = physics::CallbackType::create();
    int begins = 0;
    world->_physicSpaceCollision->addBeginListener(Vx::PhysicCbType::CBTYPE_LASER_GUN(), probeKind,
                                                   [&](auto&, auto&, auto) { ++begins; });
    physics::Body probe(probeKind);
    probe.addShape(physics::Shape::circle(0.05));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        world->Restart();
        begins = 0;
        probe.setPosition({c.probe.x, c.probe.y});
        world->_physicSpaceCollision->add(probe);
        place(c.gun.x, c.gun.y);
        // Through the warning and "Load" the line can be crossed; the beam is in the step of the
        // frame it goes live.
        frames(112);
        EXPECT_EQ(begins, 0);
        frames(1);
        EXPECT_EQ(begins, c.met ? 1 : 0);
        EXPECT_EQ(gun().physicBody()->position().x, c.gun.x);
        EXPECT_EQ(gun().physicBody()->rotation(), gun().gpuSprite()->rotation());
        frames(230);
        EXPECT_FALSE(gun().isAlive());
        world->_physicSpaceCollision->remove(probe);
    }
}

TEST_F(LaserGunTest, TwoGunsEndingTheirWarningTogetherUseBothVoices) {
    for (int guns : {1, 2}) {
        SCOPED_TRACE(guns);
        world->Restart();
        first->stop();
        second->stop();
        for (int i = 0; i < guns; ++i) place(0, 100 + 100 * i);
        frames(59);
        EXPECT_FALSE(first->playing());
        frames(1);
        EXPECT_TRUE(first->playing());
        EXPECT_EQ(second->playing(), guns == 2);
    }
}

TEST_F(LaserGunTest, ARestartDuringTheWarningLeavesItDeadWithNothingPending) {
    place(W, 200);
    frames(30);
    world->Restart();
    EXPECT_FALSE(gun().isAlive());
    EXPECT_FALSE(gun().gpuSprite()->visible());
    frames(400);
    EXPECT_FALSE(first->playing());
    EXPECT_FALSE(gun().isAlive());
    EXPECT_EQ(gun().awaitedAnimation(), "");
    EXPECT_FALSE(beamLive(gun()));
    EXPECT_FALSE(gun().progressBarLaser()->visible());
}

TEST_F(LaserGunTest, RendersTheWarningTheBeamAndItsEnd) {
    place(0, 300);
    place(W, 120);
    std::filesystem::create_directories(VX_CONTACT_DIR);
    struct Shot {
        int frame;
        const char* file;
        bool beam;
    } shots[] = {
        {30, "LaserWarning.png", false}, {200, "LaserFiring.png", true}, {332, "LaserEnding.png", false}};
    int at = 0;
    for (const Shot& s : shots) {
        frames(s.frame - at);
        at = s.frame;
        SDL_Surface* shot = display::renderToSurface(*world, 800, 450, 1);
        display::savePng(shot, std::filesystem::path(VX_CONTACT_DIR) / s.file);
        // Beside the thin warning line, on the beam's glow: red over blue only while it fires.
        for (const int y : {306, 126}) {
            const std::uint32_t p = display::pixelAt(shot, 400, y);
            EXPECT_EQ(((p >> 24) & 0xFF) > ((p >> 8) & 0xFF), s.beam) << s.file << " y " << y;
        }
        SDL_FreeSurface(shot);
    }
}

}  // namespace
