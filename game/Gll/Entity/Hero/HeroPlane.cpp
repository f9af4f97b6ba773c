/*
 * Builds the plane, re-fits it to a type, and runs its movement and life count. The constructor
 * makes the parts that stay (shield, fire effect, trail anchor) and ConfigEntity then swaps those
 * that depend on the type, so a failed first configuration ends the construction. Start and
 * continu both lead through SetBornProperties, and RemoveLife ends in SetDieProperties; both of
 * these reset the sub-state slots. Each Update moves the plane, then places the fire-gun wedge and
 * the trail point from the new position, and counts one frame, which is the clock of the loss
 * window.
 */
#include "game/Gll/Entity/Hero/HeroPlane.h"

#include <algorithm>
#include <any>
#include <stdexcept>
#include <string>

#include <pugixml.hpp>

#include "framework/Core/Asset/Sfx.h"
#include "framework/Core/LuLudora.h"
#include "framework/Debug/LuLogger.h"
#include "framework/Extension/Engine/LuPhysicSync.h"
#include "framework/Extension/Engine/LuSkeletal.h"
#include "framework/Helper/HlpDisplayObject.h"
#include "framework/LuTools/LuMath.h"
#include "game/Bll/Bll.h"
#include "game/Gll/Entity/Behavior/Placement.h"
#include "game/Gll/ObjUtil/SavedVolume.h"
#include "game/Gll/Physic/PhysicCbType.h"
#include "game/Gll/Signal/SignalType.h"
#include "game/Gll/UserController/ActionType.h"
#include "game/Global/GlobalConf.h"

namespace Vx {
namespace {

constexpr std::string_view kEngineSound = "Plane_JetLooped_Mp3_Sfx";
constexpr std::string_view kFireGun = "FxFireGun";
constexpr int kTrailSegments = 20;
constexpr double kTrailThickness = 20;
constexpr double kTrailMovingRatio = 0.2;
constexpr double kTrailAlphaRatio = 0.95;
constexpr double kBaseDuration = 3;
// Must agree with the constant of the same name beside the sub-states: both set the scale of the
// same shield sprite.
constexpr double kShieldScale = 0.8;
constexpr double kFireGunY = -16;
constexpr double kHullTail = 6;
// The fire-gun wedge meets the hero group and the missiles' (group 1, mask 3).
constexpr physics::InteractionFilter kFireGunFilter{1, 3};

// Null when the type has no row. The pointer leads into the data set's own map and ConfigEntity
// keeps it, so the rows must stay in place while the plane uses them.
template <class Map>
const typename Map::mapped_type* row(const Map& map, std::string_view type) {
    auto it = map.find(Ludora::LuMapKey(std::string(type)));
    return it == map.end() ? nullptr : &it->second;
}

// An idle tween without target or length. Having one from the start means that StopTweens and
// ArmTimer need no null check; the real duration comes when it is armed.
std::shared_ptr<display::Tween> timer() {
    return std::make_shared<display::Tween>(nullptr, 0);
}

}  // namespace

HeroPlane::HeroPlane(Ludora::IPackAssets* packAssets, Ludora::LuScene* luScene, physics::Space* physicSpace,
                     Ludora::LuPhysic* luPhysic, std::shared_ptr<display::Sprite> layoutPlacement,
                     std::string_view entityType, display::Juggler* gpuJugler, const DicoDataSet* dicoConfig,
                     skeleton::WorldClock* skWorldClockEnnemies)
    : VxEntity(luScene, physicSpace, luPhysic, std::move(layoutPlacement), std::string(entityType)),
      _packAssets(packAssets),
      _dicoConfig(dicoConfig),
      _gpuJugler(gpuJugler),
      _skWorldClock(skWorldClockEnnemies),
      _pointToFallowRibbon(std::make_shared<display::Point>()),
      _tweenPoisonTint(timer()),
      _tweenHitBlink(timer()),
      _tweenShieldPulse(timer()),
      _timerPoison{timer(), &HeroPlane::_progressBarUnder, &HeroPlane::EndPoison},
      _timerAttack{timer(), &HeroPlane::_progressBarAttack, &HeroPlane::EndAttack},
      _timerDefense{timer(), &HeroPlane::_progressBarDefense, &HeroPlane::EndDefense} {
    _stepSpeedRotation = Ludora::LuMath::DegreesToRadian(2.7);
    _stepSpeedMouvement = 3.2;
    // The plane has several bases, so the cast settles which one the body's pointer refers to. The
    // callback type stays empty until FitHull sets it.
    _physicBody = std::make_unique<physics::Body>(physics::CallbackType{}, static_cast<VxEntityBase*>(this));

    const std::shared_ptr<pugi::xml_document> skeletonXml =
        _packAssets->GettXml(std::string(kFireGun) + "_skeletonXml");
    _fxFireGun =
        Ludora::LuSkeletal::CreateSkArmature(kFireGun, _packAssets->GetTextureAtlas(kFireGun), *skeletonXml);
    // Index 0 puts the effect behind the picture, which is added later.
    _gpuSprite->addChildAt(_fxFireGun->display(), 0);
    if (_skWorldClock) _skWorldClock->add(_fxFireGun);

    _shieldDefense = std::make_shared<display::Image>(
        _packAssets->GetTextureAtlas("PlanesSubState")->getTexture("Shield"));
    _shieldDefenseSprite = Ludora::HlpDisplayObject::CreateSpriteWithCenteredDisplayObject(_shieldDefense);
    _anchorRibbon = std::make_shared<display::Quad>(10, 10, 0x0000FF);

    // Must follow the creation of the fire effect, the shield and the anchor, all of which it
    // positions or measures.
    ConfigEntity(entityType);
    // A refused type only logs and returns, so a picture that is still null is the sign that the
    // first configuration failed.
    if (!_entImage) throw std::invalid_argument("HeroPlane: no plane type " + std::string(entityType));
    // The anchor serves as a position only: hidden, it still turns and moves with the plane's
    // sprite, and Update reads where it has got to.
    _anchorRibbon->setVisible(false);
    _gpuSprite->addChild(_anchorRibbon);
    SetDieProperties();
}

// Nothing of the plane stays on the clocks that outlive it.
HeroPlane::~HeroPlane() {
    // The timers' callbacks hold a raw pointer to this plane, so none may be left on the juggler.
    StopTweens();
    _gpuJugler->remove(_ribbonTrail.get());
    if (_skWorldClock) _skWorldClock->remove(_fxFireGun.get());
    if (_ribbonTrail) _ribbonTrail->removeFromParent();
}

// All five lookups come before the first change, so that a refused type leaves the present plane
// whole. After that the order matters: the picture is replaced first because the hull, the wedge
// and the bars are measured from it.
void HeroPlane::ConfigEntity(std::string_view entityType) {
    const ConfIMoveable* moveable = _dicoConfig ? row(_dicoConfig->dicoConfIMoveable, entityType) : nullptr;
    const ConfConfigPlane* plane = _dicoConfig ? row(_dicoConfig->dicoConfConfigPlane, entityType) : nullptr;
    const ConfILife* life = _dicoConfig ? row(_dicoConfig->dicoConfDsILifeable, entityType) : nullptr;
    const auto atlas = _packAssets->GetTextureAtlas("Planes");
    display::TexturePtr picture = atlas->getTexture(entityType);
    display::TexturePtr ribbon = atlas->getTexture(std::string(entityType) + "Ribbon");
    if (!moveable || !plane || !life || !picture || !ribbon) {
        Ludora::LuLogger::LogError("ConfigEntity : no plane " + std::string(entityType), nullptr,
                                   kQualifiedName);
        return;
    }
    VxEntity::ConfigEntity(entityType);
    _confIMoveableSc = moveable;
    _confConfigPlaneSc = plane;
    _confDsILifeable = life;

    ReplacePicture(std::move(picture));
    ReplaceTrail(std::move(ribbon));
    _anchorRibbon->setPosition(plane->windTrailX / 2, plane->windTrailY / 2);
    SetMoveableProps(Ludora::LuMath::DegreesToRadian(moveable->stepSpeedRotation),
                     moveable->factorSpeedRotation, moveable->stepSpeedMouvement,
                     moveable->factorSpeedMouvement);

    const double w = _entImage->width(), h = _entImage->height();
    // Puts the local origin at the middle of the tail, with the nose at (w, 0). The hull, the
    // wedge and the bars all use these coordinates, and the sprite's rotation turns about this
    // point.
    _entImage->setY(-h / 2);
    const double L = Ludora::HlpDisplayObject::GetLargerSide(*_entImage);
    _radiusDoMirrorable = L / 3;
    FitHull(w, h);
    MakeFireGun(w, h);
    _fxFireGun->display()->setPosition(w, kFireGunY);
    _radiusPlacable = L;
    ReplaceBars(w);
    RestartEngine();

    _life = _maxLife = life->life;
    // Takes effect at the next arming; a countdown already running keeps its own length.
    _underTime = _attackTime = _defenseTime = kBaseDuration;
}

void HeroPlane::ReplacePicture(display::TexturePtr texture) {
    if (_entImage) _entImage->removeFromParent();
    _entImage = std::make_shared<display::Image>(std::move(texture));
    _gpuSprite->addChild(_entImage);
}

// The trail lies beside the plane's sprite, not inside it, so that the drawn ribbon does not turn
// with the plane. The old one must also leave the juggler, which would otherwise go on advancing
// it.
void HeroPlane::ReplaceTrail(display::TexturePtr texture) {
    if (_ribbonTrail) {
        _gpuJugler->remove(_ribbonTrail.get());
        _ribbonTrail->removeFromParent();
    }
    _ribbonTrail = std::make_shared<Ludora::LuRibbonTrail>(
        std::move(texture), kTrailSegments, kTrailThickness, kTrailMovingRatio, kTrailAlphaRatio, true,
        _gpuSprite, _pointToFallowRibbon);
    _gpuJugler->add(_ribbonTrail);
    if (_layoutPlacement) _layoutPlacement->addChildNextTo(_ribbonTrail, _gpuSprite.get());
}

// One sensor triangle from just ahead of the tail to the nose.
void HeroPlane::FitHull(double w, double h) {
    _physicBody->setCallbackType(PhysicCbType::CBTYPE_HERO());
    // The body is kept across re-fittings, so the old hull has to go first. An 80 by 40 picture
    // gives the triangle (6, -20), (80, 0), (6, 20).
    _physicBody->clearShapes();
    _physicBody->addShape(physics::Shape::polygon({{kHullTail, -h / 2}, {w, 0}, {kHullTail, h / 2}}));
}

// Made from the first type only: the wedge from the nose to a screen's width ahead. It enters the
// space only while the fire gun is on: a re-fitted plane that is not firing must not destroy the
// missiles ahead of it with a wedge left where it last stood.
void HeroPlane::MakeFireGun(double w, double h) {
    if (_physicFireGunBody) return;
    _physicFireGunBody =
        std::make_unique<physics::Body>(PhysicCbType::CBTYPE_ATTACK(), static_cast<VxEntityBase*>(this));
    // Measured from the tail in the plane's own coordinates. With an 80 by 40 picture and a game
    // width of 800, the wedge is (80, -10), (800, 0), (80, 10): widest at the nose, closing to a
    // point.
    const double far = Ludora::LuLudora::gameWidth();
    _physicFireGunBody->addShape(
        physics::Shape::polygon({{w, -h / 4}, {far, 0}, {w, h / 4}}, kFireGunFilter));
}

void HeroPlane::ReplaceBars(double w) {
    // Holds the address of each bar member, so that the loop can replace the member itself.
    struct Bar {
        std::shared_ptr<ProgressBar2Quad>* bar;
        std::uint32_t fill;
        double duration;
    } const bars[] = {{&_progressBarUnder, 0xFCF23D, _underTime},
                      {&_progressBarAttack, 0xF2001F, _attackTime},
                      {&_progressBarDefense, 0x1893F6, _defenseTime}};
    for (const Bar& b : bars) {
        auto fresh = std::make_shared<ProgressBar2Quad>(100, 0xFFFFFF, 0, b.fill, 4, w, 0);
        // Provisional, as ArmTimer sets the maximum again from its own seconds.
        fresh->setMaxValue(b.duration);
        fresh->setValue(0);
        fresh->setVisible(false);
        // A countdown that is running goes on in the new bar.
        if (const auto& old = *b.bar) {
            // Visibility marks a countdown in use. The timer finds its bar through the member, so
            // from its next step it drives the new one.
            if (old->visible()) {
                fresh->setMaxValue(old->maxValue());
                fresh->setValue(old->value());
                fresh->setVisible(true);
            }
            old->removeFromParent();
        }
        *b.bar = fresh;
        _gpuSprite->addChild(fresh);
    }
    // Needs the new picture and all three new bars, and keeps the wider spacing if the plane is
    // re-fitted under a shield.
    PlaceBars(_planeSubStateDefense == EnumPlaneSubStateDefense::Def_Shield);
    _shieldDefenseSprite->setPosition(w / 2, 0);
    _shieldDefenseSprite->setScale(kShieldScale);
    _gpuSprite->addChild(_shieldDefenseSprite);
}

// A dead plane stays silent until its next birth (re-fitting over the game-over screen).
void HeroPlane::RestartEngine() {
    // Stopped before the new loop starts, so that two engine loops do not overlap.
    if (_soundPlaneMp3) _soundPlaneMp3->stop();
    _soundPlaneMp3 = _packAssets->GetSfx(kEngineSound);
    if (_isAlive) _soundPlaneMp3->loop(SavedVolumeSfx());
}

void HeroPlane::Start() {
    VxEntity::Start();
    _life = _confDsILifeable->life;
    // Must come before the birth, whose slot reset copies the count into the loss mark. Both are
    // then 0, and a loss is refused up to count 3 and accepted from count 4.
    _frameCounter = 0;
    SetBornProperties();
}

void HeroPlane::continu() {
    VxEntity::Start();
    // Comes before the phoenix state, which the slot reset in here would otherwise end at once.
    SetBornProperties();
    AddLife(3);
    onHit("PowerUpPhoenix");
    // Only the count goes back; the mark keeps the old count. With a mark of 500, losses are
    // refused until the count reaches 504, unless the end of a defense moves the mark earlier.
    _frameCounter = 0;
}

void HeroPlane::End() {
    if (_soundPlaneMp3) _soundPlaneMp3->stop();
    VxEntity::End();
}

void HeroPlane::SetBornProperties() {
    VxEntity::SetBornProperties();
    _lastFrameLifeRemoved = 0;
    _state = EnumPlaneState::Move;
    // Dividing by 8.0 keeps the fraction: a height of 500 gives 183.5.
    _gpuSprite->setPosition(100, Ludora::LuLudora::gameHeight() / 8.0 * 3 - 4);
    _gpuSprite->setRotation(0);
    // After the new position is set, since the trail collapses onto it; otherwise a ribbon would
    // stretch from the old place to the start.
    _ribbonTrail->Reset(_gpuSprite->x(), _gpuSprite->y());
    _soundPlaneMp3->loop(SavedVolumeSfx());
    _ribbonTrail->setVisible(true);
    // Its defense reset moves the loss mark to the current count, replacing the 0 set above.
    ResetSlots();
}

void HeroPlane::SetDieProperties() {
    VxEntity::SetDieProperties();
    if (_soundPlaneMp3) _soundPlaneMp3->stop();
    // The slot reset below takes the timers off before their ends can stop these sounds, so they
    // are stopped here.
    for (std::string_view sound :
         {"FireGun_Mp3_Sfx", "Shield_Mp3_Sfx", "Invisible_Mp3_Sfx", "Immortal_Mp3_Sfx"})
        StopSound(sound);
    ResetSlots();
    // After the reset, whose defense end shows the trail again: a dead plane leaves none.
    _ribbonTrail->setVisible(false);
}

void HeroPlane::Update() {
    if (!_isAlive) return;
    VxEntity::Update();
    if (_state == EnumPlaneState::Move) MoveStep();
    // After the movement, so that the wedge points from where the plane is now.
    if (_planeSubStateAttack == EnumPlaneSubStateAttack::Att_FireGun)
        Ludora::LuPhysicSync::SetPhysicBodyPosWithDisplayObjectPos(*_gpuSprite, *_physicFireGunBody);
    // The anchor's own origin, carried through the plane's position and rotation. The trail shares
    // the point object, so its coordinates are written in place and the object is never replaced.
    const display::Point anchor = _anchorRibbon->getTransformationMatrix(_ribbonTrail->parent()).apply(0, 0);
    _pointToFallowRibbon->x = anchor.x;
    _pointToFallowRibbon->y = anchor.y;
    ++_frameCounter;
}

void HeroPlane::MoveStep() {
    const double t = _scaleTime;
    _scaleTimePoison = _planeSubStateUnder == EnumPlaneSubStateUnder::Under_Poison ? 0.7 : 1;
    const double p = _scaleTimePoison;
    // Speed and turn carry the same poison factor, so a poisoned plane flies the same curve, only
    // slower: a step of 3.2 becomes 2.24 and a turn of 2.7 degrees becomes 1.89.
    const double v = _stepSpeedMouvement * _factorSpeedMouvement * t * p;
    const double turn = _stepSpeedRotation * _factorSpeedRotation * t * p;
    double heading = _gpuSprite->rotation();
    if (_actionType == ActionType::TurnLeft) heading -= turn;
    if (_actionType == ActionType::TurnRight) heading += turn;
    _gpuSprite->setRotation(heading);
    // Uses the heading just set, so a turn already bends this step.
    Ludora::LuPhysic::MoveDisplayObject(*_gpuSprite, _gpuSprite->rotation(), v);
    ExecutePhysicBehavior();
    // Before the body is placed, so that the hull goes to the far edge in the same update. The
    // trail is then collapsed there instead of being drawn across the whole screen.
    _isMirroredForThisFrame = Placement::SetMirrorPlacement2(_radiusDoMirrorable, *_gpuSprite);
    SetPhysicBodyPosWithDisplayObjectPos();
    if (_isMirroredForThisFrame) _ribbonTrail->Reset(_gpuSprite->x(), _gpuSprite->y());
}

void HeroPlane::ReceiveSignal(Ludora::Signal& signal) {
    if (signal.signalType != SignalType::ActionPadType) return;
    // The pointer form of any_cast gives null for another type instead of throwing, and the
    // previous action then stays in force.
    if (const int* code = std::any_cast<int>(&signal.signaldata)) _actionType = *code;
}

void HeroPlane::AddLife(int n) {
    // Raises the count only: it does not bring a dead plane back, which takes a birth.
    if (_life < _maxLife) _life += n;
    _life = std::min(_life, _maxLife);
}

void HeroPlane::RemoveLife(int n) {
    // The counts are unsigned; their difference is read as signed, so a mark above the count
    // (a continue after a long life) keeps refusing until the count has passed it.
    const int sinceLastLoss = static_cast<int>(_frameCounter - _lastFrameLifeRemoved);
    // With a mark of 10, count 13 is still refused and count 14 accepted.
    if (!GlobalConf::DEBUG_PLANE_DEADABLE || sinceLastLoss <= kLossWindow) return;
    _lastFrameLifeRemoved = _frameCounter;
    if (_life > 0) _life -= n;
    // A loss of 99 on 3 lives gives -96, brought back to 0 so that the test for death sees it.
    if (_life < 0) _life = 0;
    // Death moves the mark to the count, and a dead plane no longer counts, so later losses are
    // refused until a new birth.
    if (_life == 0) SetDieProperties();
}

}  // namespace Vx
