/*
 * Drifts along a heading kept apart from the sprite's rotation, so the picture can spin without
 * bending the path. Birth draws the speed factor and spin, and placing chooses the heading and
 * starts the wait that leads to the drifting state. Until that state is reached, an update goes no
 * further than the base step. A kill places the small pieces first and then sends the asteroid
 * through the ordinary death.
 */
#include "game/Gll/Entity/Ennemy/AsteroidBig.h"

#include "framework/Core/LuLudora.h"
#include "framework/LuTools/LuMath.h"
#include "game/Gll/Entity/EntityStateType.h"
#include "game/Gll/Entity/EntityType.h"
#include "game/Gll/GameMaster/Placer/PlacementType.h"
#include "game/Gll/GameMaster/Placer/Placer.h"
#include "game/Gll/Physic/PhysicCbType.h"

namespace Vx {

using Ludora::LuMath;

AsteroidBig::AsteroidBig(Ludora::IPackAssets* packAssets, Ludora::LuScene* luScene,
                         physics::Space* physicSpace, Ludora::LuPhysic* luPhysic,
                         std::shared_ptr<display::Sprite> layoutPlacement, std::string_view entityType,
                         display::Juggler* gpuJugler)
    : VxEntity(luScene, physicSpace, luPhysic, std::move(layoutPlacement), std::string(entityType)),
      KillTouchCircle(*_gpuSprite, kKillRadius, gpuJugler, TapKill(this)),
      _parts(*this, _state, *packAssets, "AsteroidBig", gpuJugler) {
    _physicBody = _parts.MakeBody(PhysicCbType::CBTYPE_ASTEROID_BIG());
    // Two thirds of the larger side: 90 gives 60.
    _radiusDoMirrorable = _radiusPlacable = _parts.largerSide() * 2 / 3;
    SetMoveableProps(0, 0, 0.5, 1);
    SetDieProperties();
}

void AsteroidBig::Start() {
    _angleRdmTragejectory = DrawHeadingAround(0);
    HideShapeKillTouch();
    SetDieProperties();
}

void AsteroidBig::Update() {
    VxEntity::Update();
    if (!_isAlive || _state != EntityStateType::Move) return;
    // The speed is a product, so a zero in any factor stops the travel while the spin is passed on
    // separately.
    _parts.Drift(_angleRdmTragejectory,
                 _stepSpeedMouvement * _factorSpeedMouvement * _speedFactoreRdmTragejectory * _scaleTime,
                 _rotationSpriteStepAsteroid);
}

void AsteroidBig::SetBornProperties() {
    // Drawn at each birth, so an asteroid reused from the pool does not repeat its last speed and
    // spin.
    DrawAsteroidDrift(_speedFactoreRdmTragejectory, _rotationSpriteStepAsteroid);
    VxEntity::SetBornProperties();
}

void AsteroidBig::PlaceOnGame(double x, double y, int state) {
    const double w = Ludora::LuLudora::gameWidth(), h = Ludora::LuLudora::gameHeight();
    // A corner counts by x first.
    if (x <= 0) {
        // Angle 0 points right and 90° points down, so each edge gets the direction into the
        // screen. At the top right corner x decides, and the heading is drawn around −180°, to the
        // left.
        _angleRdmTragejectory = DrawHeadingAround(0);
    } else if (x >= w) {
        _angleRdmTragejectory = DrawHeadingAround(-LuMath::RAD_180);
    } else if (y <= 0) {
        _angleRdmTragejectory = DrawHeadingAround(LuMath::RAD_90);
    } else if (y >= h) {
        _angleRdmTragejectory = DrawHeadingAround(-LuMath::RAD_90);
    }
    VxEntity::PlaceOnGame(x, y, state);
    _parts.WaitToAppear(state, EntityStateType::Move);
}

void AsteroidBig::SetDieProperties() {
    VxEntity::SetDieProperties();
    // A wait left pending could otherwise switch a dead asteroid to drifting.
    _parts.appear.Cancel();
}

void AsteroidBig::DieByKill() {
    if (!_isAlive) return;
    // Kept in a member because the placer is handed its address.
    _splitPoint = {_gpuSprite->x(), _gpuSprite->y()};
    // Without a pool the asteroid leaves no pieces, but it is still counted and dies.
    if (poolAsteroidSmall) {
        Placer::Place(*poolAsteroidSmall, EntityType::AsteroidSmall, kPieces, PlacementType::InScreen_Point2D,
                      EntityStateType::Move, &_splitPoint);
    }
    // Small asteroids add to the same counter, so one big asteroid and its three pieces can count
    // as 4 kills.
    CountKill(_luScene, &SceneCounter::NbAsteroidKilled);
    SetDieProperties();
}

}  // namespace Vx
