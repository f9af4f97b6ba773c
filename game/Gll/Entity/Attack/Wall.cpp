/*
 * Gives the burning attack a thin rectangular body and turns it at each birth. The base birth runs
 * first, then the rotation is taken from the current scene's plane, and the body is placed last.
 */
#include "game/Gll/Entity/Attack/Wall.h"

#include <numbers>

#include "game/Gll/Entity/Hero/HeroPlane.h"
#include "game/Global/GlobalProperties.h"
#include "game/Scene/_Base/BaseGameSc.h"

namespace Vx {
namespace {

constexpr double W = Wall::kWidth, T = Wall::kThickness;
// Armature and body share the corner (-34.5, -5); the bar is as wide as the wall and sits at y =
// 9.
constexpr FireAttack::Look kLook{"Wall", -W / 2, -T / 2, Wall::kSeconds, 0x1893F6,
                                 W,      -W / 2, 9,      "Wall_Mp3_Sfx"};

}  // namespace

Wall::Wall(Ludora::IPackAssets* packAssets, Ludora::LuScene* luScene, physics::Space* physicSpace,
           std::shared_ptr<display::Sprite> layoutPlacement, std::string_view entityType,
           display::Juggler* gpuJugler, skeleton::WorldClock* skWorldClock)
    : FireAttack(packAssets, luScene, physicSpace, std::move(layoutPlacement), entityType, gpuJugler,
                 skWorldClock, kLook, physics::Shape::rectangle({-W / 2, -T / 2, W, T}, kAttackFilter)) {}

void Wall::SetBornProperties() {
    FireAttack::SetBornProperties();
    const BaseGameSc* world = GlobalProperties::currentBaseGameSc;
    // A quarter turn in radians sets the wall across the heading: a plane at 0 gives pi / 2. With
    // no current scene or plane, the sprite keeps its rotation.
    if (world && world->_plane)
        _gpuSprite->setRotation(world->_plane->gpuSprite()->rotation() + std::numbers::pi / 2);
    SetPhysicBodyPosWithDisplayObjectPos();
}

}  // namespace Vx
