/*
 * Gives an obstacle its picture, its collision circle and its moving step, working directly on the
 * owner's sprite, body and state. A placement ends in WaitToAppear, which keeps the body out of
 * the space until the timer lets it in. After that, each moving frame goes through Drift or
 * straight to EndStep. Owner and state are held by reference, so the parts must not outlive them.
 */
#include "game/Gll/Entity/Ennemy/ObstacleParts.h"

#include "framework/Extension/LuPhysic/LuPhysic.h"
#include "framework/Helper/HlpDisplayObject.h"
#include "framework/LuTools/LuMath.h"
#include "game/Gll/Entity/Behavior/Placement.h"
#include "game/Gll/Entity/EntityStateType.h"
#include "game/Gll/Entity/Hero/HeroPlane.h"
#include "game/Scene/_Base/BaseGameSc.h"

namespace Vx {

ObstacleParts::ObstacleParts(VxEntity& owner, int& ownerState, Ludora::IPackAssets& pack,
                             std::string_view pictureName, display::Juggler* juggler)
    : appear(juggler),
      picture(std::make_shared<display::Image>(pack.GetTextureAtlas("Ennemies")->getTexture(pictureName))),
      _owner(owner),
      _ownerState(ownerState) {
    picture->setPosition(-picture->width() / 2, -picture->height() / 2);
    picture->setTouchable(false);
    owner.gpuSprite()->addChild(picture);
}

double ObstacleParts::largerSide() const {
    return Ludora::HlpDisplayObject::GetLargerSide(*picture);
}

// A picture 40 wide and 30 high gets a circle of radius 15, so its left and right ends stick out
// by 5. The cast fixes the pointer type that collision code gets back from the user data.
std::unique_ptr<physics::Body> ObstacleParts::MakeBody(const physics::CallbackType& cbType) const {
    auto body = std::make_unique<physics::Body>(cbType, static_cast<VxEntityBase*>(&_owner));
    body->addShape(physics::Shape::circle(picture->height() / 2));
    return body;
}

void ObstacleParts::EnterSpace() {
    if (_owner.physicSpace() && _owner.physicBody()) _owner.physicSpace()->add(*_owner.physicBody());
}

// The moving state is kept in a member because the timer fires long after this call has returned.
// In any other placed state no timer is armed, yet the body still leaves the space.
void ObstacleParts::WaitToAppear(int placedState, int movingState) {
    _movingState = movingState;
    if (placedState == EntityStateType::WaitToAppears) {
        appear.Arm(kTimeToAppears, [this] {
            _ownerState = _movingState;
            EnterSpace();
        });
    }
    _owner.SetPhysicBodyPosWithDisplayObjectPos();
    if (_owner.physicSpace()) _owner.physicSpace()->remove(*_owner.physicBody());
}

// The body is synced last, so that it follows both the world force and a possible wrap to the
// other side.
void ObstacleParts::EndStep() {
    _owner.ExecutePhysicBehavior();
    Placement::SetMirrorPlacement2(_owner.radiusDoMirrorable(), *_owner.gpuSprite());
    _owner.SetPhysicBodyPosWithDisplayObjectPos();
}

// The step follows `heading`, not the sprite's rotation, so the spin never bends the path.
void ObstacleParts::Drift(double heading, double speed, double spin) {
    display::Sprite& sprite = *_owner.gpuSprite();
    Ludora::LuPhysic::MoveDisplayObject(sprite, heading, speed);
    sprite.setRotation(sprite.rotation() + spin);
    EndStep();
}

// A scene that is not a BaseGameSc, or one without a plane, counts nothing.
void CountKill(Ludora::LuScene* scene, std::int32_t SceneCounter::*counter) {
    auto* world = dynamic_cast<BaseGameSc*>(scene);
    if (world && world->_plane && world->_plane->life() > 0) ++(world->currentSceneCounter.*counter);
}

// At the largest spin a full turn takes about 6283 frames.
void DrawAsteroidDrift(double& speedFactor, double& spin) {
    speedFactor = Ludora::LuMath::RandomRange(0.2, 0.7);
    spin = Ludora::LuMath::RandomRange(-0.001, 0.001);
}

// An inward heading of 90° gives a result from 45° up to 135°.
double DrawHeadingAround(double inward) {
    return inward + Ludora::LuMath::RandomRange(-Ludora::LuMath::RAD_45, Ludora::LuMath::RAD_45);
}

}  // namespace Vx
