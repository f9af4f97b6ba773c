/*
 * Multiplies the ordinary drift speed by a burst factor that a tween lowers over time. Placing
 * sets the factor high, starts the tween, picks a heading and puts the body to work at once. The
 * tween reaches the factor by name through the two property methods, and the next update reads
 * whatever value it last wrote. The tween targets this object, so it has to be off the clock
 * before the object goes.
 */
#include "game/Gll/Entity/Ennemy/AsteroidSmall.h"

#include "framework/LuTools/LuMath.h"
#include "game/Gll/Entity/EntityStateType.h"
#include "game/Gll/Physic/PhysicCbType.h"

namespace Vx {

using Ludora::LuMath;

AsteroidSmall::AsteroidSmall(Ludora::IPackAssets* packAssets, Ludora::LuScene* luScene,
                             physics::Space* physicSpace, Ludora::LuPhysic* luPhysic,
                             std::shared_ptr<display::Sprite> layoutPlacement, std::string_view entityType,
                             display::Juggler* gpuJugler)
    : VxEntity(luScene, physicSpace, luPhysic, std::move(layoutPlacement), std::string(entityType)),
      KillTouchCircle(*_gpuSprite, kKillRadius, gpuJugler, TapKill(this)),
      _parts(*this, _state, *packAssets, "AsteroidSmall", gpuJugler),
      _gpuJugler(gpuJugler),
      _tweenStartExplode(std::make_shared<display::Tween>(this, 1.0, "easeIn")) {
    _physicBody = _parts.MakeBody(PhysicCbType::CBTYPE_ASTEROID_SMALL());
    // The wrap margin is a third of the larger side while placing uses all of it: 45 gives 15 and
    // 45.
    _radiusDoMirrorable = _parts.largerSide() / 3;
    _radiusPlacable = _parts.largerSide();
    SetMoveableProps(0, 0, 0.5, 1);
    SetDieProperties();
}

AsteroidSmall::~AsteroidSmall() {
    // The tween would otherwise go on writing the burst factor into a destroyed asteroid.
    if (_gpuJugler) _gpuJugler->remove(_tweenStartExplode.get());
}

void AsteroidSmall::Start() {
    // A neutral factor, which leaves the drift speed as it is until a placing starts a burst.
    _speedFactoreStartExplode = 1;
    _angleRdmTragejectory = DrawHeadingAround(0);
    HideShapeKillTouch();
    SetDieProperties();
}

void AsteroidSmall::Update() {
    VxEntity::Update();
    if (!_isAlive || _state != EntityStateType::Move) return;
    // With a base step of 0.5 and the other factors at 1, the burst moves it 2 units in the first
    // frame and 0.5 once the factor is back to 1.
    _parts.Drift(_angleRdmTragejectory,
                 _stepSpeedMouvement * _factorSpeedMouvement * _speedFactoreRdmTragejectory *
                     _speedFactoreStartExplode * _scaleTime,
                 _rotationSpriteStepAsteroid);
}

void AsteroidSmall::SetBornProperties() {
    DrawAsteroidDrift(_speedFactoreRdmTragejectory, _rotationSpriteStepAsteroid);
    VxEntity::SetBornProperties();
}

void AsteroidSmall::PlaceOnGame(double x, double y, int state) {
    VxEntity::PlaceOnGame(x, y, state);
    // The tween reads its start value at its first step: 4, eased in down to 1.
    _speedFactoreStartExplode = kBurstStart;
    // The end value is 1, the neutral factor, so the speed does not jump when the tween finishes.
    _tweenStartExplode->reset(this, 1.0, "easeIn").animate(std::string(kBurstProperty), 1);
    if (_gpuJugler) _gpuJugler->add(_tweenStartExplode);
    // The full circle, since pieces fly apart from a point and have no screen edge to head away
    // from. It replaces the heading drawn at the scene start.
    _angleRdmTragejectory = LuMath::RandomRange(-LuMath::RAD_180, LuMath::RAD_180);
    // Set after the base placing so that it overrides the requested state; otherwise an asteroid
    // asked to wait would not drift.
    _state = EntityStateType::Move;
    _parts.EnterSpace();
    // The body takes the sprite's new position now, so it does not collide at its former place
    // before the next update.
    SetPhysicBodyPosWithDisplayObjectPos();
}

void AsteroidSmall::DieByKill() {
    // Limits the count to one kill per life, even if two hits arrive in the same frame.
    if (!_isAlive) return;
    CountKill(_luScene, &SceneCounter::NbAsteroidKilled);
    SetDieProperties();
}

// An unknown name returns false and leaves the output untouched.
bool AsteroidSmall::getTweenProperty(std::string_view name, double& out) const {
    if (name != kBurstProperty) return false;
    out = _speedFactoreStartExplode;
    return true;
}

// Stores the value as given, without a range check; the sprite moves only at the next update.
bool AsteroidSmall::setTweenProperty(std::string_view name, double value) {
    if (name != kBurstProperty) return false;
    _speedFactoreStartExplode = value;
    return true;
}

}  // namespace Vx
