#pragma once
// The hero plane of a headless game world, entered and run frame by frame at 60 fps.
#include <any>
#include <string_view>

#include "game/Gll/Entity/Hero/HeroPlane.h"
#include "tests/game/Scene/_Base/WorldFixture.h"

namespace test {

class HeroPlaneTest : public WorldTest {
  protected:
    // The world entered with its plane re-fitted to `type` when it differs, then started again
    // (frame count 0, at its start point).
    Vx::HeroPlane& fly(std::string_view type = "PlaneMirage") {
        makeWorld();
        enter();
        plane = world->_plane.get();
        if (plane->entityType() != type) plane->ConfigEntity(type);
        plane->Start();
        return *plane;
    }
    void steer(int action) {
        Ludora::Signal signal("ActionPadType", action);
        world->_emiterManager.actionPadEmiter.EmitSignal(signal);
    }
    // Hero time runs at `scale` of real time, as during slow motion (0.2).
    void heroTimeScale(double scale) { world->_luPhysicHero.setScaleTime(scale); }

    Vx::HeroPlane* plane = nullptr;
};

}  // namespace test
