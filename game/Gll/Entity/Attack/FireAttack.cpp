/*
 * Ties body, armature and countdown into one burning attack. A birth plays the sound, lights the
 * fire and starts the countdown, whose end calls the death; the death can also be called earlier
 * and stops the countdown itself.
 */
#include "game/Gll/Entity/Attack/FireAttack.h"

#include "framework/Core/Asset/Sfx.h"
#include "game/Gll/ObjUtil/SavedVolume.h"

namespace Vx {

FireAttack::FireAttack(Ludora::IPackAssets* packAssets, Ludora::LuScene* luScene, physics::Space* physicSpace,
                       std::shared_ptr<display::Sprite> layoutPlacement, std::string_view entityType,
                       display::Juggler* gpuJugler, skeleton::WorldClock* skWorldClock, const Look& look,
                       const physics::Shape& shape)
    : VxEntityBase(luScene, physicSpace, std::move(layoutPlacement), std::string(entityType)),
      _packAssets(packAssets),
      _skWorldClock(skWorldClock),
      _sound(look.sound),
      _armature(AddAttackArmature(*packAssets, *_gpuSprite, look.armature, look.armatureX, look.armatureY,
                                  skWorldClock)),
      _countdown(*_gpuSprite, look.seconds, look.barColor, look.barWidth, look.barX, look.barY, gpuJugler) {
    _physicBody = MakeAttackBody(this, shape);
    // Only this class's death runs during construction; what a derived class adds to it does not.
    FireAttack::SetDieProperties();
}

FireAttack::~FireAttack() {
    if (_skWorldClock) _skWorldClock->remove(_armature.get());
}

void FireAttack::Start() {
    _armature->gotoAndPlay("None");
    VxEntityBase::Start();
}

void FireAttack::SetBornProperties() {
    _packAssets->GetSfx(_sound)->play(SavedVolumeSfx());
    VxEntityBase::SetBornProperties();
    _armature->gotoAndPlay("Fire");
    // The call is virtual, so burning out also runs a derived death, such as the heat source
    // releasing its missiles.
    _countdown.Start([this] { SetDieProperties(); });
}

void FireAttack::SetDieProperties() {
    VxEntityBase::SetDieProperties();
    _armature->gotoAndPlay("None");
    _countdown.Stop();
}

}  // namespace Vx
