/*
 * Each update runs the base entity's step and physics, then the margin wrap, and last turns the
 * sprite to the angle of the world force, if there is a physics object to read it from.
 */
#include "game/Gll/Entity/Backrgound/Cloud.h"

#include "framework/Helper/HlpDisplayObject.h"
#include "game/Gll/Entity/Behavior/Placement.h"

namespace Vx {

Cloud::Cloud(Ludora::LuScene* luScene, physics::Space* physicSpace, Ludora::LuPhysic* luPhysic,
             std::shared_ptr<display::Sprite> layoutPlacement, std::string_view entityType,
             Ludora::IPackAssets* packAssets)
    : VxEntity(luScene, physicSpace, luPhysic, std::move(layoutPlacement), std::string(entityType)),
      _image(
          std::make_shared<display::Image>(packAssets->GetTextureAtlas("Background")->getTexture("Cloud"))) {
    _image->setPosition(-_image->width() / 2, -_image->height() / 2);
    _gpuSprite->addChild(_image);
    // One length serves as placing radius and wrap margin. A centred picture reaches at most about
    // 0.71 of its larger side from its middle, so it is out of view at any angle before it wraps.
    _radiusDoMirrorable = _radiusPlacable = Ludora::HlpDisplayObject::GetLargerSide(*_image);
    SetBornProperties();
}

void Cloud::Start() {
    SetBornProperties();
}

void Cloud::Update() {
    if (!_isAlive) return;
    VxEntity::Update();
    ExecutePhysicBehavior();
    Placement::SetMirrorPlacement2(_radiusDoMirrorable, *_gpuSprite);
    if (_luPhysic) _gpuSprite->setRotation(_luPhysic->worldForceAngleRad());
}

}  // namespace Vx
