/*
 * Plays the wave as a scale tween on the entity's sprite. PlaceOnGame leads to a birth, the birth
 * starts the tween, and the tween's end calls the death, which hides the sprite until the next
 * birth.
 */
#include "game/Gll/Entity/Attack/Emp.h"

#include "framework/Core/Asset/Sfx.h"
#include "game/Gll/ObjUtil/SavedVolume.h"

namespace Vx {

Emp::Emp(Ludora::IPackAssets* packAssets, Ludora::LuScene* luScene, physics::Space* physicSpace,
         std::shared_ptr<display::Sprite> layoutPlacement, std::string_view entityType,
         display::Juggler* gpuJugler)
    : VxEntityBase(luScene, physicSpace, std::move(layoutPlacement), std::string(entityType)),
      _packAssets(packAssets),
      _gpuJugler(gpuJugler),
      _entImage(std::make_shared<display::Image>(
          packAssets->GetTextureAtlas("PlanesSubState")->getTexture("Shield"))),
      _tween(std::make_shared<display::Tween>(nullptr, kSeconds)) {
    // Half the size to the left and up puts the picture's centre on the sprite's origin, so the
    // wave grows evenly on all sides.
    _entImage->setPosition(-_entImage->width() / 2, -_entImage->height() / 2);
    _gpuSprite->addChild(_entImage);
    SetDieProperties();
}

Emp::~Emp() {
    // The tween's callback holds a bare pointer to this object, so it must not stay on the clock
    // afterwards.
    _gpuJugler->remove(_tween.get());
}

void Emp::SetBornProperties() {
    _packAssets->GetSfx("Emp_Mp3_Sfx")->play(SavedVolumeSfx());
    VxEntityBase::SetBornProperties();
    // A birth may interrupt a running wave, so the scale returns to 1 before the tween is set up.
    _gpuSprite->setScale(1);
    _gpuSprite->setVisible(true);
    _tween->reset(_gpuSprite.get(), kSeconds, "linear");
    _tween->scaleTo(kEndScale);
    _tween->onComplete = [this] { SetDieProperties(); };
    _gpuJugler->add(_tween);
}

void Emp::SetDieProperties() {
    VxEntityBase::SetDieProperties();
    _gpuSprite->setScale(1);
    _gpuSprite->setVisible(false);
    _gpuJugler->remove(_tween.get());
}

void Emp::PlaceOnGame(double x, double y, int state) {
    VxEntityBase::PlaceOnGame(x, y, state);
    SetBornProperties();
}

}  // namespace Vx
