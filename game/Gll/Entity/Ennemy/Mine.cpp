#include "game/Gll/Entity/Ennemy/Mine.h"

#include <cmath>

#include "game/Gll/Entity/EntityStateType.h"
#include "game/Gll/ObjUtil/RuntimeClock.h"
#include "game/Gll/Physic/PhysicCbType.h"

namespace Vx {
namespace {
// Radians of sway per millisecond of the runtime's clock, and the sway's amplitude per frame.
constexpr double kSwayPulse = 0.002;
constexpr double kSwayStep = 0.5;
}  // namespace

Mine::Mine(Ludora::IPackAssets* packAssets, Ludora::LuScene* luScene, physics::Space* physicSpace,
           Ludora::LuPhysic* luPhysic, std::shared_ptr<display::Sprite> layoutPlacement,
           std::string_view entityType, display::Juggler* gpuJugler)
    : VxEntity(luScene, physicSpace, luPhysic, std::move(layoutPlacement), std::string(entityType)),
      KillTouchCircle(*_gpuSprite, kKillRadius, gpuJugler, TapKill(this)),
      _parts(*this, _state, *packAssets, "Mine", gpuJugler) {
    _physicBody = _parts.MakeBody(PhysicCbType::CBTYPE_MINE());
    _radiusDoMirrorable = _radiusPlacable = _parts.largerSide();
    SetMoveableProps(0, 0, 0.5, 1);
    SetDieProperties();
}

void Mine::Start() {
    HideShapeKillTouch();
    SetDieProperties();
}

void Mine::Update() {
    VxEntity::Update();
    if (!_isAlive || _state != EntityStateType::MoveSinusoidVertical) return;
    // The runtime's clock, not the enemy clock: every mine sways in step, at the same real-time
    // pace during slow motion, only narrower.
    _gpuSprite->setX(_gpuSprite->x() + std::cos(GetTimer() * kSwayPulse) * kSwayStep * _scaleTime);
    _gpuSprite->setY(_gpuSprite->y() - _stepSpeedMouvement * _factorSpeedMouvement * _scaleTime);
    _parts.EndStep();
}

void Mine::PlaceOnGame(double x, double y, int state) {
    VxEntity::PlaceOnGame(x, y, state);
    _parts.WaitToAppear(state, EntityStateType::MoveSinusoidVertical);
}

void Mine::SetDieProperties() {
    VxEntity::SetDieProperties();
    _parts.appear.Cancel();
}

void Mine::DieByKill() {
    if (!_isAlive) return;
    CountKill(_luScene, &SceneCounter::NbMineKilled);
    SetDieProperties();
}

}  // namespace Vx
