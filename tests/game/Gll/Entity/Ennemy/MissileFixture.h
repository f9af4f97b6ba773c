#pragma once
// A running game world for the missile tests: the plane held still (dead, its life kept) at a
// point the test chooses, missiles placed through the placer, taps on the stage, the explosion
// that a tap placed.
#include <cmath>
#include <functional>
#include <memory>

#include "framework/Core/Asset/Sfx.h"
#include "game/Gll/Entity/Ennemy/MissileChain.h"
#include "game/Gll/Entity/EntityStateType.h"
#include "game/Gll/Entity/Fx/ExplosionFx.h"
#include "game/Gll/Entity/Hero/HeroPlane.h"
#include "game/Gll/GameMaster/Placer/PlacementType.h"
#include "game/Gll/GameMaster/Placer/Placer.h"
#include "platform/display/Engine.h"
#include "platform/display/Quad.h"
#include "platform/display/Stage.h"
#include "tests/game/Scene/_Base/WorldFixture.h"

namespace test {

class MissileWorldTest : public WorldTest {
  protected:
    static constexpr int kWait = Vx::EntityStateType::WaitToAppears;
    static constexpr int kHoming = Vx::EntityStateType::MoveToTarget;
    static constexpr int kDieing = Vx::EntityStateType::Dieing;

    void SetUp() override {
        WorldTest::SetUp();
        makeWorld();
        enter();
        world->_plane->SetDieProperties();
        planeAt(400, 300);
    }
    void planeAt(double x, double y) { world->_plane->gpuSprite()->setPosition(x, y); }
    Vx::HeroPlane& plane() { return *world->_plane; }

    // The object of the pool that the placer revives next, placed waiting at (x, y).
    template <class T = Vx::Missile>
    T& place(Ludora::Pool& pool, std::string_view type, double x, double y, int state = kWait) {
        auto& next = dynamic_cast<T&>(*pool.GetOneDieObject());
        const display::Point at{x, y};
        Vx::Placer::Place(pool, type, 1, Vx::PlacementType::InScreen_Point2D, state, &at);
        return next;
    }
    Vx::Missile& missile(std::size_t i) {
        return dynamic_cast<Vx::Missile&>(*world->_poolMissile->iPoolableObjects()[i]);
    }
    Vx::MissileChain& chainMissile(std::size_t i) {
        return dynamic_cast<Vx::MissileChain&>(*world->_poolMissileChain->iPoolableObjects()[i]);
    }
    // Frames until `done` holds (checked after each frame), at most `limit`; −1 if never.
    int framesUntil(const std::function<bool()>& done, int limit) {
        for (int n = 1; n <= limit; ++n) {
            frame();
            if (done()) return n;
        }
        return -1;
    }
    void frame() { frames(1); }
    // A fixed decoy, not on any layer.
    std::shared_ptr<display::Quad> decoyAt(double x, double y) {
        auto decoy = std::make_shared<display::Quad>(4, 4);
        decoy->setPosition(x, y);
        return decoy;
    }
    void tap(double x, double y) {
        display::Stage& stage = display::Engine::current()->stage();
        stage.touchBegan(++finger, x, y);
        stage.touchEnded(finger, x, y);
    }
    // The first explosion alive, or null.
    Vx::ExplosionFx* explosionShown() {
        return dynamic_cast<Vx::ExplosionFx*>(Vx::Missile::poolExplosion->GetOneAliveObject().get());
    }
    std::shared_ptr<Ludora::Sfx> launchSound() {
        return world->assetGame->GetSfx("MissileLauncher04_Mp3_01_Sfx");
    }
    Vx::SceneCounter& counter() { return world->currentSceneCounter; }
    static bool inSpace(const Vx::Missile& m) { return m.physicBody()->space() != nullptr; }
    static double deg(double d) { return d * std::numbers::pi / 180; }

    int finger = 0;
};

}  // namespace test
