/*
 * Takes a homing missile from its wait through launch and pursuit to a kill or a fade-out.
 * PlaceOnGame puts two timer tweens on the shared juggler: one leads to Launch, which adds the
 * body to the physics space and starts the pursuit, the other to DieByTime. During pursuit and
 * fade, Update calls Homing, which moves the sprite and then brings the body onto it. DieByKill
 * ends the missile at once, whereas DieByTime and DieByEmp go through StartDieing, a one-second
 * fade that ends in Die. SetBornProperties restores what the last life changed, so the same object
 * can fly again.
 */
#include "game/Gll/Entity/Ennemy/Missile.h"

#include <pugixml.hpp>

#include <sstream>
#include <stdexcept>

#include "framework/Core/Asset/Sfx.h"
#include "framework/Helper/HlpDisplayObject.h"
#include "framework/LuTools/LuMath.h"
#include "game/Bll/Bll.h"
#include "game/Bll/Model/Player/Player.h"
#include "game/Gll/Entity/Behavior/Move.h"
#include "game/Gll/Entity/EntityStateType.h"
#include "game/Gll/Entity/Hero/HeroPlane.h"
#include "game/Gll/GameMaster/Placer/PlacementType.h"
#include "game/Gll/GameMaster/Placer/Placer.h"
#include "game/Gll/ObjUtil/SavedVolume.h"
#include "game/Gll/Physic/PhysicCbType.h"
#include "game/Gll/Physic/PhysicSensorGroupType.h"
#include "game/Gll/Physic/PhysicSensorMaskType.h"
#include "game/Global/GlobalProperties.h"
#include "game/Scene/_Base/BaseGameSc.h"
#include "platform/display/Touch.h"
#include "platform/runtime/Clock.h"

namespace Vx {
namespace {

using Ludora::LuMath;

constexpr std::string_view kAtlas = "Ennemies";
constexpr std::string_view kLaunchSound = "MissileLauncher04_Mp3_01_Sfx";
constexpr std::string_view kLifeDrawnType = "MissileRed01";
constexpr double kDieingSeconds = 1;
constexpr double kDieingScale = 0.5;
constexpr double kPulseSeconds = 0.1;
constexpr double kPulseScale = 1.2;
constexpr double kPulseAlpha = 0.8;
constexpr int kPulseRuns = 99;

std::shared_ptr<display::ParticleSystem> MakeSmokeTrail(Ludora::IPackAssets& pack) {
    std::ostringstream pex;
    // The pack gives a parsed XML document while parsePex takes text, so the document is written
    // back to a string first.
    pack.GettXml("MissileSmokeTrail_Pex")->save(pex);
    return std::make_shared<display::ParticleSystem>(
        display::parsePex(pex.str()), pack.GetTexture("MissileSmokePart"), [] { return LuMath::Random(); });
}

// The saved particle level; −1 while there is no profile or no settings.
int SavedParticleLevel() {
    const auto& player = GlobalProperties::player;
    if (!player || !player->playerSavData.gameSettings) return -1;
    return player->playerSavData.gameSettings->particule;
}

}  // namespace

// The aiming error is drawn once per object, between −4 and 4 degrees, and nothing below draws it
// again, so a missile keeps its error from one life to the next.
Missile::Missile(Ludora::IPackAssets* packAssets, Ludora::LuScene* luScene, physics::Space* physicSpace,
                 Ludora::LuPhysic* luPhysic, std::shared_ptr<display::Sprite> layoutPlacement,
                 std::string_view entityType, std::shared_ptr<display::Sprite> layoutFx,
                 display::Juggler* gpuJugler, std::shared_ptr<display::DisplayObject> target,
                 const DicoDataSet* dicoConfig)
    : VxEntity(luScene, physicSpace, luPhysic, std::move(layoutPlacement), std::string(entityType)),
      _targetPlane(std::move(target)),
      _particlesSmokeTrail(MakeSmokeTrail(*packAssets)),
      _packAssets(packAssets),
      _dicoConfig(dicoConfig),
      _ShapeKillTouch(std::make_shared<display::FilledCircle>(kKillRadius, kKillColor)),
      _gpuJugler(gpuJugler),
      _factorErrorAngle(LuMath::DegreesToRadian(LuMath::RandomRange(-4, 4))) {
    _stepSpeedRotation = LuMath::DegreesToRadian(1.5);
    _stepSpeedMouvement = 3;
    if (_gpuJugler) _gpuJugler->add(_particlesSmokeTrail);
    if (layoutFx) layoutFx->addChild(_particlesSmokeTrail);
    _ShapeKillTouch->setAlpha(kKillAlpha);
    _ShapeKillTouch->setVisible(false);
    _ShapeKillTouch->setTouchable(false);
    _gpuSprite->addChild(_ShapeKillTouch);
    _physicBody =
        std::make_unique<physics::Body>(PhysicCbType::CBTYPE_MISSILE(), static_cast<VxEntityBase*>(this));
    // Must follow the creation of the kill circle and the body, which it positions and reshapes,
    // and precede the life timer, whose length it may set.
    ConfigEntity(entityType);
    _tweenAppearsTime = std::make_shared<display::Tween>(nullptr, _timeToAppears / 1000.0);
    _tweenLifeTime = std::make_shared<display::Tween>(nullptr, _timeLife / 1000.0);
    // Armed once with their properties, so that re-arming them in play allocates nothing.
    _tweenDieing = std::make_shared<display::Tween>(_gpuSprite.get(), kDieingSeconds);
    _tweenDieing->scaleTo(kDieingScale);
    _tweenShapeTouch = std::make_shared<display::Tween>(_ShapeKillTouch.get(), kPulseSeconds);
    _tweenShapeTouch->scaleTo(kPulseScale).fadeTo(kPulseAlpha);
    _killTouchListener = _ShapeKillTouch->addEventListener(display::events::Touch,
                                                           [this](runtime::Event& e) { OnKillTouch(e); });
    SetDieProperties();
}

Missile::~Missile() {
    _ShapeKillTouch->removeEventListener(display::events::Touch, _killTouchListener);
    if (!_gpuJugler) return;
    // These tweens may still be on the juggler with callbacks that capture this, so each is taken
    // off before the missile goes.
    for (const auto* timer :
         {_tweenAppearsTime.get(), _tweenLifeTime.get(), _tweenDieing.get(), _tweenShapeTouch.get()})
        _gpuJugler->remove(timer);
    _gpuJugler->remove(_particlesSmokeTrail.get());
}

std::string_view Missile::ExplosionTypeOf(std::string_view missileType) {
    const bool yellow = missileType == "MissileYellow01" || missileType == "MissileYellow02";
    return yellow ? "ExplosionYellow" : "ExplosionWhite";
}

// Can be called again to change the type: the old picture and shapes are replaced, not added to. A
// type without a movement row or a picture throws std::invalid_argument before either is touched.
void Missile::ConfigEntity(std::string_view entityType) {
    VxEntity::ConfigEntity(entityType);
    const auto row = _dicoConfig->dicoConfIMoveable.find(std::string(entityType));
    if (row == _dicoConfig->dicoConfIMoveable.end())
        throw std::invalid_argument("no movement row for the missile type " + std::string(entityType));
    // Points at the row inside the data set, which must therefore outlive the missile and keep
    // that row.
    _confIMoveableSc = &row->second;
    if (entityType == kLifeDrawnType) {
        const int timeLife = _dicoConfig->dicoConfITimeLifeable.at(std::string(kLifeDrawnType)).timeLife;
        // This type draws a life between half and all of the configured time: 10000 ms with a draw
        // of 0.75 gives 7500. Other types keep the _timeLife they already have.
        _timeLife = static_cast<int>(timeLife * LuMath::RandomRange(0.5, 1));
    }
    display::TexturePtr texture = _packAssets->GetTextureAtlas(kAtlas)->getTexture(entityType);
    if (!texture) throw std::invalid_argument("no picture for the missile type " + std::string(entityType));
    if (_entImage) _entImage->removeFromParent();
    _entImage = std::make_shared<display::Image>(texture);
    _entImage->setTouchable(false);
    _gpuSprite->addChild(_entImage);
    const ConfIMoveable& conf = *_confIMoveableSc;
    SetMoveableProps(LuMath::DegreesToRadian(conf.stepSpeedRotation), conf.factorSpeedRotation,
                     conf.stepSpeedMouvement, conf.factorSpeedMouvement);
    // For a picture of 30 by 12, the image sits at (0, −6), the mirror radius is 10, the placement
    // radius 30, the kill circle's x 15, and the collision triangle is (6, −6), (30, 0), (6, 6).
    // The sprite's origin is thus the middle of the picture's left edge, and the missile turns
    // about that point.
    const double w = _entImage->width(), h = _entImage->height();
    const double larger = Ludora::HlpDisplayObject::GetLargerSide(*_entImage);
    _entImage->setPosition(0, -h / 2);
    _radiusDoMirrorable = larger / 3;
    _ShapeKillTouch->setX(w / 2);
    _physicBody->setCallbackType(PhysicCbType::CBTYPE_MISSILE());
    _physicBody->clearShapes();
    const physics::InteractionFilter filter{PhysicSensorGroupType::ENNEMIES_ATTACKER,
                                            PhysicSensorMaskType::HERO_ENEMIES};
    _physicBody->addShape(physics::Shape::polygon({{6, -h / 2}, {w, 0}, {6, h / 2}}, filter));
    _radiusPlacable = larger;
}

void Missile::Start() {
    _ShapeKillTouch->setVisible(false);
    _ShapeKillTouch->setTouchable(false);
    VxEntity::Start();
}

void Missile::Update() {
    if (!_isAlive) return;
    VxEntity::Update();
    // Each update of the fade takes a fixed step, not scaled by _scaleTime. From a speed factor
    // and an alpha of 1, fifty updates bring them to 0.75 and 0. The test stops the slowdown near
    // 0.1, so the factor never turns negative and reverses the flight.
    if (_state == EntityStateType::Dieing && _factorSpeedMouvement > 0.1) {
        _factorSpeedMouvement -= 0.005;
        _gpuSprite->setAlpha(_gpuSprite->alpha() - 0.02);
    }
    // A dying missile keeps homing, so it flies on while it fades, though StartDieing has already
    // taken its body out of the space.
    if (_state == EntityStateType::MoveToTarget || _state == EntityStateType::Dieing) Homing();
    // The trail is a child of the effects layer, not of the sprite, so its emitter has to be moved
    // along by hand.
    _particlesSmokeTrail->setEmitterX(_gpuSprite->x());
    _particlesSmokeTrail->setEmitterY(_gpuSprite->y());
}

void Missile::Homing() {
    determinTheTarget();
    if (_target) {
        // Turn and advance are both multiplied by the time scale, so slow motion shortens them
        // alike: a step of 3 with factor 1 and scale 0.5 advances 1.5 units. Without a target the
        // missile is not steered, but the calls below still run.
        Move::SetMoveToTarget(
            *_gpuSprite, _target->x(), _target->y(), _stepSpeedRotation * _factorSpeedRotation * _scaleTime,
            _stepSpeedMouvement * _factorSpeedMouvement * _scaleTime, _factorErrorAngle, _rotationSenseSc);
    }
    ExecutePhysicBehavior();
    ExecuteMirrorBehavior();
    // Comes last because homing, world force and mirroring may each move the sprite; synced
    // earlier, the body would lag behind the picture.
    SetPhysicBodyPosWithDisplayObjectPos();
}

void Missile::ExecutePhysicBehavior() {
    VxEntity::ExecutePhysicBehavior();
    // The shared physics object supplies the forces when there is one, otherwise the missile's own
    // fields do. The trail gets them times 100, so a wind of 0.02 becomes a particle gravity of 2.
    const double wind = _luPhysic ? _luPhysic->windForce() : _windForce;
    const double gravity = _luPhysic ? _luPhysic->gravityForce() : _gravityForce;
    _particlesSmokeTrail->setGravityX(wind * 100);
    _particlesSmokeTrail->setGravityY(gravity * 100);
}

void Missile::determinTheTarget() {
    // Homing asks again at each step, so setting or clearing _targetBis redirects a missile
    // already in flight.
    _target = _targetBis ? _targetBis : _targetPlane;
}

void Missile::PlaceOnGame(double x, double y, int state) {
    // Chosen before anything else because the rotation set further down aims at it.
    determinTheTarget();
    _startTimeToAppears = static_cast<int>(runtime::Clock::uptimeMilliseconds());
    VxEntity::PlaceOnGame(x, y, state);
    if (state == EntityStateType::WaitToAppears && _gpuJugler) {
        _tweenAppearsTime->reset(nullptr, _timeToAppears / 1000.0, "linear");
        _tweenAppearsTime->onComplete = [this] { Launch(); };
        _gpuJugler->add(_tweenAppearsTime);
        // The life time runs from placement, not from launch, so the wait is part of it: with a
        // wait of 1000 ms and a life of 10000 ms, the pursuit lasts 9 seconds.
        _tweenLifeTime->reset(nullptr, _timeLife / 1000.0, "linear");
        _tweenLifeTime->onComplete = [this] { DieByTime(); };
        _gpuJugler->add(_tweenLifeTime);
    }
    SetPhysicBodyPosWithDisplayObjectPos();
    if (_target) _gpuSprite->setRotation(LuMath::GetAngleRad(x, y, _target->x(), _target->y()));
    // Launch is what adds the body, so a waiting missile collides with nothing.
    if (_physicSpace) _physicSpace->remove(*_physicBody);
}

void Missile::Launch() {
    _particlesSmokeTrail->start();
    _state = EntityStateType::MoveToTarget;
    // The body enters with the pose it launches from, not the one its placement left on it.
    SetPhysicBodyPosWithDisplayObjectPos();
    if (_physicSpace) _physicSpace->add(*_physicBody);
    _packAssets->GetSfx(kLaunchSound)->play(SavedVolumeSfx());
}

void Missile::SetBornProperties() {
    VxEntity::SetBornProperties();
    // A fade leaves alpha, scale and speed factor lowered; without these resets the next life
    // would start faint, small and slow.
    _gpuSprite->setAlpha(1);
    _gpuSprite->setScale(1);
    _factorSpeedMouvement = 1;
    _particlesSmokeTrail->stop();
    const int level = SavedParticleLevel();
    // Any other level, including the −1 of a missing profile, leaves the particle limit as it
    // stands.
    if (level == 1) _particlesSmokeTrail->setMaxNumParticles(50);
    if (level == 0) _particlesSmokeTrail->setMaxNumParticles(20);
    _particlesSmokeTrail->setSpeed(0);
}

void Missile::SetDieProperties() {
    VxEntity::SetDieProperties();
    _particlesSmokeTrail->stop();
    if (!_gpuJugler) return;
    // A timer that outlived the missile could launch it while dead, putting its body back into the
    // space, or count it as avoided.
    _gpuJugler->remove(_tweenAppearsTime.get());
    _gpuJugler->remove(_tweenLifeTime.get());
    _gpuJugler->remove(_tweenDieing.get());
}

void Missile::Die() {
    if (_isAlive) SetDieProperties();
}

// The counter comes as a pointer to member, so kills and avoidances share one test: nothing is
// counted outside a BaseGameSc, without a plane, or once the plane's life is down to 0.
void Missile::Count(std::int32_t SceneCounter::*counter) const {
    auto* world = dynamic_cast<BaseGameSc*>(_luScene);
    if (world && world->_plane && world->_plane->life() > 0) ++(world->currentSceneCounter.*counter);
}

void Missile::DieByKill() {
    // A second contact resolved in the same step finds it dead and counts nothing more.
    if (!_isAlive) return;
    Count(&SceneCounter::NbMissileKilled);
    Die();
}

void Missile::DieByTime() {
    Count(&SceneCounter::NbMissileAvoided);
    StartDieing();
}

void Missile::DieByEmp() {
    Count(&SceneCounter::NbMissileKilled);
    StartDieing();
}

void Missile::StartDieing() {
    // Collisions end at once, while the picture still has its second of shrinking and fading; the
    // state set below is what makes Update fade it.
    if (_physicSpace) _physicSpace->remove(*_physicBody);
    _tweenDieing->reset(_gpuSprite.get(), kDieingSeconds, "linear");
    _tweenDieing->scaleTo(kDieingScale);
    _tweenDieing->onComplete = [this] { Die(); };
    if (_gpuJugler) _gpuJugler->add(_tweenDieing);
    _state = EntityStateType::Dieing;
    _particlesSmokeTrail->stop();
}

void Missile::SetAnimSlowMow() {
    _ShapeKillTouch->setVisible(true);
    _ShapeKillTouch->setTouchable(true);
    _ShapeKillTouch->setScale(1);
    _ShapeKillTouch->setAlpha(kKillAlpha);
    _tweenShapeTouch->reset(_ShapeKillTouch.get(), kPulseSeconds, "linear");
    _tweenShapeTouch->scaleTo(kPulseScale).fadeTo(kPulseAlpha);
    _tweenShapeTouch->reverse = true;
    // 99 runs of 0.1 s keep the circle pulsing for about 9.9 seconds unless RemoveAnimSlowMow ends
    // it sooner.
    _tweenShapeTouch->repeatCount = kPulseRuns;
    if (_gpuJugler) _gpuJugler->add(_tweenShapeTouch);
}

void Missile::RemoveAnimSlowMow() {
    _ShapeKillTouch->setVisible(false);
    _ShapeKillTouch->setTouchable(false);
    _ShapeKillTouch->setAlpha(kKillAlpha);
    _ShapeKillTouch->setScale(1);
    if (_gpuJugler) _gpuJugler->remove(_tweenShapeTouch.get());
}

void Missile::OnKillTouch(runtime::Event& event) {
    // Stopped for every touch phase, not only the beginning, so nothing higher in the display tree
    // reacts to a touch on the circle.
    event.stopPropagation();
    auto& touches = static_cast<display::TouchEvent&>(event);
    if (!touches.getTouch(_ShapeKillTouch.get(), display::TouchPhase::Began)) return;
    const display::Touch& first = *touches.touches().front();
    _killPoint = {first.globalX, first.globalY};
    const std::string_view explosion = ExplosionTypeOf(_entityType);
    DieByKill();
    // The kill has already taken effect; without a pool only the explosion is left out.
    if (poolExplosion)
        Placer::Place(*poolExplosion, explosion, 1, PlacementType::InScreen_Point2D, EntityStateType::Init,
                      &_killPoint);
}

}  // namespace Vx
