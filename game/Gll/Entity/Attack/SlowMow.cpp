/*
 * Switches the game into slow motion and back. A birth slows both force models, marks the pooled
 * enemies, tells the scene and starts the wave tween; that tween's end calls the death, which
 * reverts all of it. The tween is thus the timer of the whole effect, and whatever a birth
 * switches on needs its counterpart in the death.
 */
#include "game/Gll/Entity/Attack/SlowMow.h"

#include "framework/Core/Asset/Sfx.h"
#include "framework/Helper/HlpDisplayObject.h"
#include "game/Gll/Entity/Attack/AttackParts.h"
#include "game/Gll/Entity/Ennemy/AsteroidBig.h"
#include "game/Gll/Entity/Ennemy/AsteroidSmall.h"
#include "game/Gll/Entity/Ennemy/Mine.h"
#include "game/Gll/Entity/Ennemy/Missile.h"
#include "game/Gll/ObjUtil/SavedVolume.h"
#include "game/Scene/_Base/BaseGameSc.h"
#include "platform/display/Image.h"

namespace Vx {
namespace {

// Every object of the pool, alive or dead, switched to tap-to-kill or back.
template <class Enemy>
void switchTapToKill(const Ludora::Pool* pool, bool on) {
    // The pools are static pointers that start as null, so an unset one is passed over.
    if (!pool) return;
    for (const auto& object : pool->iPoolableObjects()) {
        auto* enemy = dynamic_cast<Enemy*>(object.get());
        if (!enemy) continue;
        if (on) {
            enemy->SetAnimSlowMow();
        } else {
            enemy->RemoveAnimSlowMow();
        }
    }
}

}  // namespace

SlowMow::SlowMow(Ludora::IPackAssets* packAssets, BaseGameSc* luScene, physics::Space* physicSpace,
                 std::shared_ptr<display::Sprite> layoutPlacement, std::string_view entityType,
                 display::Juggler* gpuJugler, Ludora::LuPhysic* luPhysicEnnemies,
                 Ludora::LuPhysic* luPhysicHero, skeleton::WorldClock* skWorldClock)
    : VxEntityBase(luScene, physicSpace, std::move(layoutPlacement), std::string(entityType)),
      _baseGameSc(luScene),
      _packAssets(packAssets),
      _gpuJugler(gpuJugler),
      _luPhysicEnnemies(luPhysicEnnemies),
      _luPhysicHero(luPhysicHero),
      _skWorldClock(skWorldClock),
      _tween(std::make_shared<display::Tween>(nullptr, kWaveSeconds)) {
    auto wave =
        std::make_shared<display::Image>(packAssets->GetTextureAtlas("PlanesSubState")->getTexture("SlowFx"));
    // The tween scales this holder, not the picture, and as the picture is centred in it the wave
    // shrinks towards its middle.
    _holderFx = Ludora::HlpDisplayObject::CreateSpriteWithCenteredDisplayObject(wave);
    // The hint first takes child index 0; inserting the wave at 0 afterwards moves it up to 1.
    _armature = AddAttackArmature(*packAssets, *_gpuSprite, "TapTo", 0, 0, skWorldClock);
    // The wave lies under the hint.
    _gpuSprite->addChildAt(_holderFx, 0);
    // Without touches of its own, the large wave does not catch taps meant for the enemies.
    _gpuSprite->setTouchable(false);
    // The death uses the armature, the tween, both force models and the scene, so it comes after
    // they are set.
    SetDieProperties();
}

SlowMow::~SlowMow() {
    // The completion callback points to this object, so the tween must leave the juggler before it
    // is gone.
    _gpuJugler->remove(_tween.get());
    if (_skWorldClock) _skWorldClock->remove(_armature.get());
}

void SlowMow::Start() {
    _armature->gotoAndPlay("None");
    VxEntityBase::Start();
}

void SlowMow::SetBornProperties() {
    _packAssets->GetSfx("SlowMo_Mp3_Sfx")->play(SavedVolumeSfx());
    _armature->gotoAndPlay("TapToKill");
    _luPhysicEnnemies->setScaleTime(kScaleTime);
    _luPhysicHero->setScaleTime(kScaleTime);
    VxEntityBase::SetBornProperties();
    // Size and opacity are set at each birth because the last wave left the holder at scale 0, or
    // part-way if it was cut short.
    _holderFx->setScale(kWaveScale);
    _holderFx->setAlpha(kWaveAlpha);
    _gpuSprite->setVisible(true);
    _tween->reset(_holderFx.get(), kWaveSeconds, "linear");
    // The shrinking is linear: from 8, the scale is 4 after 0.3 of the 0.6 seconds.
    _tween->scaleTo(0);
    _tween->onComplete = [this] { SetDieProperties(); };
    _gpuJugler->add(_tween);
    ForEachEnemy(true);
    _baseGameSc->SetAnimSlowMow();
}

// Runs from the constructor, at the wave's end or on an outside call, so each step must also hold
// when no birth came before it.
void SlowMow::SetDieProperties() {
    _armature->gotoAndPlay("None");
    VxEntityBase::SetDieProperties();
    // This resets the entity's own sprite; the wave's scale sits on the holder and is left for the
    // next birth.
    _gpuSprite->setScale(1);
    _gpuSprite->setVisible(false);
    _gpuJugler->remove(_tween.get());
    _luPhysicEnnemies->setScaleTime(1);
    _luPhysicHero->setScaleTime(1);
    ForEachEnemy(false);
    _baseGameSc->RemoveAnimSlowMow();
}

void SlowMow::PlaceOnGame(double x, double y, int state) {
    VxEntityBase::PlaceOnGame(x, y, state);
    SetBornProperties();
}

// Chain missiles are Missile objects too, hence the same type for two pools. A type that did not
// match its pool would switch nothing, without any error.
void SlowMow::ForEachEnemy(bool slowMotion) const {
    switchTapToKill<Missile>(_poolMissileChain, slowMotion);
    switchTapToKill<Missile>(_poolMissile, slowMotion);
    switchTapToKill<Mine>(_poolMine, slowMotion);
    switchTapToKill<AsteroidBig>(_poolAsteroidBig, slowMotion);
    switchTapToKill<AsteroidSmall>(_poolAsteroidSmall, slowMotion);
}

}  // namespace Vx
