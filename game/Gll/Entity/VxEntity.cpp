/*
 * Adds world forces, screen wrapping and a first-entry flag to the pooled entity. The force model
 * writes wind, gravity and time scale into the entity, and ExecutePhysicBehavior turns them into
 * sprite motion. Birth raises the flag, and Update lowers it before the base update runs.
 */
#include "game/Gll/Entity/VxEntity.h"

#include <algorithm>

#include "framework/Core/LuLudora.h"
#include "game/Gll/Entity/Behavior/Placement.h"

namespace Vx {

VxEntity::VxEntity(Ludora::LuScene* scene, physics::Space* physicSpace, Ludora::LuPhysic* luPhysic,
                   std::shared_ptr<display::Sprite> layoutPlacement, std::string entityType)
    : VxEntityBase(scene, physicSpace, std::move(layoutPlacement), std::move(entityType)),
      _luPhysic(luPhysic) {
    if (!_luPhysic) return;
    auto& list = _luPhysic->listEntity;
    Ludora::ILuPhysicEntity* self = this;
    // The list holds plain pointers to the interface part of the entity, so the search compares
    // that pointer and enters it once.
    if (std::find(list.begin(), list.end(), self) == list.end()) list.push_back(self);
}

void VxEntity::Update() {
    if (_isAlive && _isFirstApparation) {
        const double x = _gpuSprite->x(), y = _gpuSprite->y();
        const double w = Ludora::LuLudora::gameWidth(), h = Ludora::LuLudora::gameHeight();
        if (x > 0 && x < w && y > 0 && y < h) _isFirstApparation = false;
    }
    VxEntityBase::Update();
}

void VxEntity::SetBornProperties() {
    VxEntityBase::SetBornProperties();
    _isFirstApparation = true;
}

void VxEntity::SetDieProperties() {
    VxEntityBase::SetDieProperties();
    _isFirstApparation = false;
}

void VxEntity::ExecuteMirrorBehavior() {
    _isMirroredForThisFrame = Placement::SetMirrorPlacement(_radiusDoMirrorable, *_gpuSprite);
}

void VxEntity::ExecutePhysicBehavior() {
    // With wind 4, weight 2 and time scale 0.5 the sprite moves 4 × 1/2 × 0.5 = 1 unit.
    _gpuSprite->setX(_gpuSprite->x() + _windForce * (1 / _weightFactor) * _scaleTime);
    _gpuSprite->setY(_gpuSprite->y() + _gravityForce * (1 / _weightFactor) * _scaleTime);
}

}  // namespace Vx
