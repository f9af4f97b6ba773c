/*
 * Keeps an entity's sprite, optional physics body and alive flag in step while it is reused.
 * Construction puts the sprite on its layer and the entity on the scene's list; Start, birth and
 * death then switch it in and out of play. The sprite and the body each hold a position, and the
 * two Set...Pos methods copy it one way or the other.
 */
#include "game/Gll/Entity/VxEntityBase.h"

#include "framework/Extension/Engine/LuPhysicSync.h"
#include "game/Gll/ObjUtil/SceneList.h"

namespace Vx {

VxEntityBase::VxEntityBase(Ludora::LuScene* scene, physics::Space* physicSpace,
                           std::shared_ptr<display::Sprite> layoutPlacement, std::string entityType)
    : _entityType(std::move(entityType)),
      _physicSpace(physicSpace),
      _gpuSprite(std::make_shared<display::Sprite>()),
      _layoutPlacement(std::move(layoutPlacement)),
      _luScene(scene) {
    if (_layoutPlacement) _layoutPlacement->addChild(_gpuSprite);
    JoinSceneList(_luScene, this);
}

// The body leaves its space as it is destroyed; the sprite stays with the layer's owner.
VxEntityBase::~VxEntityBase() = default;

void VxEntityBase::Start() {
    // The call is virtual, so a subclass's own death steps run here too; VxEntity also clears its
    // first-apparition flag.
    SetDieProperties();
}

void VxEntityBase::SetBornProperties() {
    _isAlive = true;
    _gpuSprite->setVisible(true);
    if (_physicSpace && _physicBody) _physicSpace->add(*_physicBody);
}

void VxEntityBase::SetDieProperties() {
    _isAlive = false;
    _gpuSprite->setVisible(false);
    if (_physicSpace && _physicBody) _physicSpace->remove(*_physicBody);
}

void VxEntityBase::SetPhysicBodyPosWithDisplayObjectPos() {
    Ludora::LuPhysicSync::SetPhysicBodyPosWithDisplayObjectPos(*_gpuSprite, *_physicBody);
}

void VxEntityBase::SetDisplayObjectPosWithPhysicBodyPos() {
    Ludora::LuPhysicSync::SetDisplayObjectPosWithPhysicBodyPos(*_gpuSprite, *_physicBody);
}

void VxEntityBase::ConfigEntity(std::string_view entityType) {
    _entityType = entityType;
}

void VxEntityBase::PlaceOnGame(double x, double y, int state) {
    // A body that must follow the placement needs SetPhysicBodyPosWithDisplayObjectPos afterwards.
    _gpuSprite->setPosition(x, y);
    _state = state;
}

double VxEntityBase::x() const {
    return _gpuSprite->x();
}
double VxEntityBase::y() const {
    return _gpuSprite->y();
}

}  // namespace Vx
