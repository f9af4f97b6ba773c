/*
 * Runs a pickup's life on two reusable tweens: one scales the sprite in and out, the other only
 * counts time. Configuration picks the picture, sensor circle and duration from the type; birth
 * starts both tweens; the end of the count starts the shrink, whose end brings death. Collecting
 * cuts this short by paying the gift and dying directly. The tween callbacks hold a plain pointer
 * to the pickup, so they must leave the clock before it is destroyed.
 */
#include "game/Gll/Entity/Collectable/Collectable.h"

#include <stdexcept>
#include <string>

#include "framework/Core/Asset/Sfx.h"
#include "framework/Helper/HlpDisplayObject.h"
#include "game/Bll/Bll.h"
#include "game/Bll/Model/Player/Player.h"
#include "game/Gll/Entity/EntityStateType.h"
#include "game/Gll/ObjUtil/SavedVolume.h"
#include "game/Gll/Physic/PhysicCbType.h"
#include "game/Gll/Physic/PhysicSensorGroupType.h"
#include "game/Gll/Physic/PhysicSensorMaskType.h"
#include "game/Global/GlobalProperties.h"
#include "game/Scene/_Base/BaseGameSc.h"
#include "platform/runtime/Clock.h"

namespace Vx {
namespace {

// What collecting gives, by type; the types not listed give nothing here (the plane applies them).
struct Gift {
    std::string_view type;
    int coins;
    std::string_view sound;
};
// A triple coin adds 3 and shares the single coin's sound. Rows with 0 coins only play their
// sound.
constexpr Gift kGifts[] = {
    {"CollectableCoin", 1, "Coin_Mp3_Sfx"},
    {"CollectableCoinx3", 3, "Coin_Mp3_Sfx"},
    {"CollectableLife", 0, "PowerUp_Mp3_Sfx"},
    {"CollectableGarage", 0, "Garage_Mp3_Sfx"},
};

// Returns a pointer into the constant table, or null for a type without a row.
const Gift* giftOf(std::string_view type) {
    for (const Gift& gift : kGifts)
        if (gift.type == type) return &gift;
    return nullptr;
}

}  // namespace

Collectable::Collectable(Ludora::IPackAssets* packAssets, BaseGameSc* luScene, physics::Space* physicSpace,
                         std::shared_ptr<display::Sprite> layoutPlacement, std::string_view entityType,
                         const DicoDataSet* dicoConfig, display::Juggler* gpuJugler)
    : VxEntityBase(luScene, physicSpace, std::move(layoutPlacement), std::string(entityType)),
      _baseGameSc(luScene),
      _packAssets(packAssets),
      _dicoConfig(dicoConfig),
      _gpuJugler(gpuJugler),
      _tweenPop(std::make_shared<display::Tween>(nullptr, kPopSeconds)),
      _tweenLife(std::make_shared<display::Tween>(nullptr, 1.0)) {
    // The class has several bases, so the cast settles which base's address the body is given.
    _physicBody =
        std::make_unique<physics::Body>(PhysicCbType::CBTYPE_COLLECTABLE(), static_cast<VxEntityBase*>(this));
    // Needs the body made above, since it replaces the body's shapes. The pickup is not yet born,
    // so no life count starts here.
    ConfigEntity(entityType);
    SetDieProperties();
}

Collectable::~Collectable() {
    // The clock is shared and may still hold either tween, whose callback would then run on a
    // destroyed pickup.
    _gpuJugler->remove(_tweenPop.get());
    _gpuJugler->remove(_tweenLife.get());
}

void Collectable::ConfigEntity(std::string_view entityType) {
    VxEntityBase::ConfigEntity(entityType);
    const auto row = _dicoConfig->dicoConfITimeLifeable.find(Ludora::LuMapKey(std::string(entityType)));
    if (row == _dicoConfig->dicoConfITimeLifeable.end())
        throw std::out_of_range("Collectable: no life time for " + std::string(entityType));
    // Points into the data set's map rather than copying, so the row must stay in place while the
    // pickup uses it.
    _confITimeLifeable = &row->second;
    display::TexturePtr texture = _packAssets->GetTextureAtlas("Collectable")->getTexture(entityType);
    // Both lookups are checked before the old picture is removed, so a failed change of type
    // leaves that picture on the sprite.
    if (!texture) throw std::out_of_range("Collectable: no picture for " + std::string(entityType));

    if (_entImage) _entImage->removeFromParent();
    _entImage = std::make_shared<display::Image>(texture);
    // Measured before scaling, so these are the unscaled sizes and the circle below applies the
    // scale itself.
    _entImageWidth = _entImage->width();
    _entImageHeight = _entImage->height();
    // Scaled about its corner, so the drawn picture sits a little up and left of the origin.
    _entImage->setPosition(-_entImageWidth / 2, -_entImageHeight / 2);
    _entImage->setScale(kImageScale);
    _gpuSprite->addChild(_entImage);

    _physicBody->setCallbackType(PhysicCbType::CBTYPE_COLLECTABLE());
    // Without this a pickup changed to another type would keep the old circle beside the new one.
    _physicBody->clearShapes();
    // The radius is half the scaled height: a picture 50 high gives 0.8 × 50 / 2 = 20.
    _physicBody->addShape(physics::Shape::circle(
        kImageScale * _entImageHeight / 2, {},
        {PhysicSensorGroupType::COLLECTABLE_FOR_HERO, PhysicSensorMaskType::HERO_COLLECTABLE}));

    _timeLife = _confITimeLifeable->timeLife;
    _radiusPlacable = Ludora::HlpDisplayObject::GetLargerSide(*_entImage);
    // The placer configures after the birth: the life then counts the new type's time.
    if (_isAlive) ArmLifeTween();
}

void Collectable::SetBornProperties() {
    VxEntityBase::SetBornProperties();
    _state = EntityStateType::Living;
    _gpuSprite->setScale(0);
    // Pop and shrink share this tween, so they cannot pull the scale in two directions at once.
    // The easing overshoots full size briefly before settling at 1.
    _tweenPop->reset(_gpuSprite.get(), kPopSeconds, "easeOutBack");
    _tweenPop->scaleTo(1);
    _gpuJugler->add(_tweenPop);
    ArmLifeTween();
}

void Collectable::ArmLifeTween() {
    // Animates no property and serves as a timer. Dividing by 1000.0 keeps fractions: 2500 ms
    // gives 2.5 s.
    _tweenLife->reset(_gpuSprite.get(), _timeLife / 1000.0, "linear");
    _tweenLife->onComplete = [this] { Shrink(); };
    _gpuJugler->add(_tweenLife);
}

void Collectable::Shrink() {
    _tweenPop->reset(_gpuSprite.get(), kPopSeconds, "easeIn");
    _tweenPop->scaleTo(0);
    // Death waits for the shrink, so an untouched pickup stays alive for 0.2 s beyond its life
    // time.
    _tweenPop->onComplete = [this] { SetDieProperties(); };
    _gpuJugler->add(_tweenPop);
}

void Collectable::PlaceOnGame(double x, double y, int state) {
    VxEntityBase::PlaceOnGame(x, y, state);
    // Stamped from the system's uptime, not from the clock that drives the tweens, so the two can
    // drift apart.
    _startTimeLife = static_cast<int>(runtime::Clock::uptimeMilliseconds());
    SetPhysicBodyPosWithDisplayObjectPos();
}

void Collectable::SetDieProperties() {
    _state = EntityStateType::Die;
    // Otherwise the count could run out after death and start a shrink on a dead pickup.
    _gpuJugler->remove(_tweenLife.get());
    VxEntityBase::SetDieProperties();
}

void Collectable::Collect() {
    // A type without a gift makes no sound and adds no coins here, but still dies below.
    if (const Gift* gift = giftOf(_entityType)) {
        if (gift->coins > 0) {
            // The same amount goes to two places, the scene's running count and the player's own
            // total.
            _baseGameSc->currentSceneCounter.NbCoins += gift->coins;
            GlobalProperties::player->AddCoins(gift->coins, false);
        }
        _packAssets->GetSfx(gift->sound)->play(SavedVolumeSfx());
    }
    SetDieProperties();
}

}  // namespace Vx
