/*
 * Lets a developer populate and disturb a game world by hand. The constructor puts the scene on
 * the console, and the buttons then place entities from the inherited pools or change the world
 * force.
 */
#include "game/SceneTest/VxSandBox/SandBoxSc.h"

#include <numbers>

#include "framework/Debug/LuConsole.h"
#include "framework/LuTools/LuMath.h"
#include "game/Com/Ui/Uc/Debug/UcGameSimuDbg.h"
#include "game/Gll/GameMaster/Placer/Placer.h"
#include "game/Global/GlobalProperties.h"
#include "game/SceneTest/ConsoleHooks.h"

namespace Vx {
namespace {

constexpr int kInScreenRandom = 0;
constexpr int kOutScreenAllSideRdm = 16;
constexpr int kStateInit = 0;
constexpr int kWaitToAppears = 7;

}  // namespace

SandBoxSc::SandBoxSc() : BaseGameSc(SceneContext{"SandBox", "", GamePartyContext{}}) {
    RegisterOnConsole(*this, this,
                      ConsoleHooks{[this] { Test01(); }, [this] { Test02(); }, [this] { Test03(); },
                                   [this] { TestBack(); }});
    // The console gets a plain pointer and no share in the ownership of the space.
    Ludora::LuConsole::physicSpace = _physicSpaceCollision.get();
}

void SandBoxSc::Test01() {
    ucGameSimuDbg->setVisible(true);
}

void SandBoxSc::Test02() {
    Placer::Place(*_poolCollectable, "CollectableFireGun", 1, kInScreenRandom, kStateInit);
    Placer::Place(*_poolMissile, "MissileRed01", 5, kOutScreenAllSideRdm, kWaitToAppears);
}

void SandBoxSc::Test03() {
    // Goes through the global current scene instead of this one, so the force reaches whichever
    // game scene is set there; with none set the button does nothing.
    BaseGameSc* scene = GlobalProperties::currentBaseGameSc;
    if (!scene) return;
    const double angle = Ludora::LuMath::RandomRange(-std::numbers::pi, std::numbers::pi);
    const double velocity = Ludora::LuMath::RandomRange(2, 3);
    scene->setWorldForceTweened(angle, velocity);
}

}  // namespace Vx
