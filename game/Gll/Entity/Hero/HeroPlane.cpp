#include "game/Gll/Entity/Hero/HeroPlane.h"

#include <algorithm>
#include <any>

#include "framework/Core/LuLudora.h"
#include "framework/Helper/HlpDisplayObject.h"
#include "framework/LuTools/LuMath.h"
#include "game/Bll/Bll.h"
#include "game/Gll/Entity/Behavior/Placement.h"
#include "game/Gll/Signal/SignalType.h"
#include "game/Gll/UserController/ActionType.h"

namespace Vx {
namespace {

template <class Map>
const typename Map::mapped_type* row(const Map& map, std::string_view type) {
    auto it = map.find(Ludora::LuMapKey(std::string(type)));
    return it == map.end() ? nullptr : &it->second;
}

}  // namespace

HeroPlane::HeroPlane(Ludora::IPackAssets* packAssets, Ludora::LuScene* luScene, physics::Space* physicSpace,
                     Ludora::LuPhysic* luPhysic, std::shared_ptr<display::Sprite> layoutPlacement,
                     std::string_view entityType, display::Juggler* gpuJugler, const DicoDataSet* dicoConfig,
                     skeleton::WorldClock*)
    : VxEntity(luScene, physicSpace, luPhysic, std::move(layoutPlacement), std::string(entityType)),
      _packAssets(packAssets),
      _dicoConfig(dicoConfig),
      _gpuJugler(gpuJugler) {
    _stepSpeedRotation = Ludora::LuMath::DegreesToRadian(2.7);
    _stepSpeedMouvement = 3.2;
    ConfigEntity(entityType);
    SetDieProperties();
}

void HeroPlane::ConfigEntity(std::string_view entityType) {
    VxEntity::ConfigEntity(entityType);
    if (display::TexturePtr texture = _packAssets->GetTextureAtlas("Planes")->getTexture(entityType)) {
        if (_entImage) _entImage->removeFromParent();
        _entImage = std::make_shared<display::Image>(texture);
        _entImage->setY(-_entImage->height() / 2);  // the origin is the middle of the tail
        _gpuSprite->addChild(_entImage);
        const double L = Ludora::HlpDisplayObject::GetLargerSide(*_entImage);
        _radiusDoMirrorable = L / 3;
        _radiusPlacable = L;
    }
    if (!_dicoConfig) return;
    if (const ConfIMoveable* m = row(_dicoConfig->dicoConfIMoveable, entityType))
        SetMoveableProps(Ludora::LuMath::DegreesToRadian(m->stepSpeedRotation), m->factorSpeedRotation,
                         m->stepSpeedMouvement, m->factorSpeedMouvement);
    if (const ConfILife* l = row(_dicoConfig->dicoConfDsILifeable, entityType)) _life = _maxLife = l->life;
}

void HeroPlane::Start() {
    VxEntity::Start();
    _life = _maxLife;
    SetBornProperties();
}

void HeroPlane::SetBornProperties() {
    VxEntity::SetBornProperties();
    _state = kStateMove;
    _gpuSprite->setPosition(100, Ludora::LuLudora::gameHeight() / 8.0 * 3 - 4);
    _gpuSprite->setRotation(0);
}

void HeroPlane::Update() {
    if (!_isAlive) return;
    VxEntity::Update();
    if (_state != kStateMove) return;
    const double t = _scaleTime;
    const double v = _stepSpeedMouvement * _factorSpeedMouvement * t;
    const double turn = _stepSpeedRotation * _factorSpeedRotation * t;
    double heading = _gpuSprite->rotation();
    if (_actionType == ActionType::TurnLeft) heading -= turn;
    if (_actionType == ActionType::TurnRight) heading += turn;
    _gpuSprite->setRotation(heading);
    Ludora::LuPhysic::MoveDisplayObject(*_gpuSprite, _gpuSprite->rotation(), v);
    ExecutePhysicBehavior();
    _isMirroredForThisFrame = Placement::SetMirrorPlacement2(_radiusDoMirrorable, *_gpuSprite);
}

void HeroPlane::ReceiveSignal(Ludora::Signal& signal) {
    if (signal.signalType != SignalType::ActionPadType) return;
    if (const int* code = std::any_cast<int>(&signal.signaldata)) _actionType = *code;
}

void HeroPlane::AddLife(int n) {
    if (_life < _maxLife) _life += n;
    _life = std::min(_life, _maxLife);
}

void HeroPlane::RemoveLife(int n) {
    _life = std::max(0, _life - n);
    if (_life == 0) SetDieProperties();
}

}  // namespace Vx
