/*
 * Runs the gun's firing sequence as a chain of callbacks: PlaceOnGame arms a timer, its end plays
 * the loading animation, and the completion of an awaited animation starts the next step, through
 * a countdown tween to the closing animation. Play sets the animation and the awaited name
 * together, so that name tells where the sequence stands. The beam's body enters the physics space
 * when loading completes and is taken out when the countdown ends. SetDieProperties cuts the chain
 * at any step by dropping the timer, the tween and the awaited name.
 */
#include "game/Gll/Entity/Ennemy/LaserGun.h"

#include <any>
#include <pugixml.hpp>

#include "framework/Core/LuLudora.h"
#include "framework/Extension/Engine/LuSkeletal.h"
#include "framework/LuTools/LuMath.h"
#include "game/Gll/Entity/EntityStateType.h"
#include "game/Gll/ObjUtil/RuntimeClock.h"
#include "game/Gll/ObjUtil/SavedVolume.h"
#include "game/Gll/Physic/PhysicCbType.h"
#include "game/Gll/Physic/PhysicSensorGroupType.h"
#include "game/Gll/Physic/PhysicSensorMaskType.h"

namespace Vx {
namespace {

constexpr std::string_view kLoad = "Load", kFireStart = "FireStart", kFireLoop = "FireLoop",
                           kFireEnd = "FireEnd";

// From the gun's origin along its facing, as long as the screen is wide.
physics::Shape beam() {
    // A strip in the gun's own coordinates: with a thickness of 3 it spans y −1.5 to 1.5 and runs
    // from x 0 to the screen width. A gun at the top or bottom edge has the same length of beam.
    const double w = Ludora::LuLudora::gameWidth(), half = LaserGun::kBeamThickness / 2;
    return physics::Shape::polygon(
        {{0, -half}, {0, half}, {w, half}, {w, -half}},
        {PhysicSensorGroupType::NEUTRAL_ATTACKER, PhysicSensorMaskType::HERO_ENEMIES});
}

std::shared_ptr<skeleton::Armature> gunArmature(Ludora::IPackAssets& pack) {
    const auto skeleton = pack.GettXml("LaserGun_skeletonXml");
    return Ludora::LuSkeletal::CreateSkArmature("LaserGun", pack.GetTextureAtlas("LaserGun"), *skeleton);
}

}  // namespace

LaserGun::LaserGun(Ludora::IPackAssets* packAssets, Ludora::LuScene* luScene, physics::Space* physicSpace,
                   std::shared_ptr<display::Sprite> layoutPlacement, std::string_view entityType,
                   display::Juggler* gpuJugler, skeleton::WorldClock* skWorldClock)
    : VxEntityBase(luScene, physicSpace, std::move(layoutPlacement), std::string(entityType)),
      _physicShape(beam()),
      _armature(gunArmature(*packAssets)),
      _progressBarLaser(std::make_shared<ProgressBar2Quad>(_FireTime, 0xFFFFFF, 0, _progressBarLaserColor,
                                                           kBarHeight, kBarWidth, 0)),
      _tweenScFire_Time(std::make_shared<display::Tween>(_progressBarLaser.get(), _FireTime)),
      _gpuJugler(gpuJugler),
      _skWorldClock(skWorldClock),
      _packAssets(packAssets),
      _sfxLaser(packAssets->GetSfx("LaserGun_Mp3_Sfx")),
      _sfxLaserSecond(packAssets->GetSfx("LaserGunM02_Mp3_Sfx")),
      _tweenAppearsTime(gpuJugler) {
    _radiusPlacable = 0;
    _physicBody =
        std::make_unique<physics::Body>(PhysicCbType::CBTYPE_LASER_GUN(), static_cast<VxEntityBase*>(this));
    _physicBody->addShape(_physicShape);
    _gpuSprite->addChildAt(_armature->display(), 0);
    if (_skWorldClock) _skWorldClock->add(_armature);
    _completeListener =
        _armature->display()->addEventListener(display::events::Complete, [this](runtime::Event& event) {
            // The pointer form of any_cast gives null when the event carries no string, so such an
            // event is ignored instead of throwing.
            if (const auto* name = std::any_cast<std::string>(&event.data())) OnAnimationComplete(*name);
        });
    _progressBarLaser->setPosition(kBarX, kBarY);
    _gpuSprite->addChild(_progressBarLaser);
    SetDieProperties();
}

LaserGun::~LaserGun() {
    // The callback captures this and the armature is shared, so the listener must not outlast the
    // gun.
    _armature->display()->removeEventListener(display::events::Complete, _completeListener);
    if (_skWorldClock) _skWorldClock->remove(_armature.get());
    if (_gpuJugler) _gpuJugler->remove(_tweenScFire_Time.get());
}

void LaserGun::Start() {
    SetDieProperties();
}

void LaserGun::SetBornProperties() {
    VxEntityBase::SetBornProperties();
    if (_physicSpace) _physicSpace->remove(*_physicBody);
    _gpuSprite->setVisible(true);
    Play("Start");
    _gpuSprite->setRotation(0);
}

void LaserGun::SetDieProperties() {
    VxEntityBase::SetDieProperties();
    Play("None");
    _progressBarLaser->setVisible(false);
    // Left on the juggler, the countdown would reach OnCountdownEnd on a dead gun and play
    // "FireEnd".
    if (_gpuJugler) _gpuJugler->remove(_tweenScFire_Time.get());
    _tweenAppearsTime.Cancel();
    _awaitedAnimation = {};
}

void LaserGun::PlaceOnGame(double x, double y, int state) {
    // A corner counts as a side edge: (0, 0) gets rotation 0, while (w / 2, h) passes the first
    // three tests and gets −π/2.
    const double w = Ludora::LuLudora::gameWidth(), h = Ludora::LuLudora::gameHeight();
    // Exact facings: the collision manager tells a side laser by a rotation of exactly 0 or π.
    if (x <= 0) {
        _gpuSprite->setRotation(0);
    } else if (x >= w) {
        _gpuSprite->setRotation(Ludora::LuMath::RAD_180);
    } else if (y <= 0) {
        _gpuSprite->setRotation(Ludora::LuMath::RAD_90);
    } else if (y >= h) {
        _gpuSprite->setRotation(-Ludora::LuMath::RAD_90);
    }
    _startTimeToAppears = GetTimer();
    if (state == EntityStateType::WaitToAppears) {
        Play("Start");
        _tweenAppearsTime.Arm(_timeToAppears / 1000.0, [this] { OnAppearEnd(); });
    }
    VxEntityBase::PlaceOnGame(x, y, state);
}

void LaserGun::Play(std::string_view animation, std::string_view awaited) {
    _armature->gotoAndPlay(animation);
    // Only the view is kept, so the awaited name must outlive the wait; the callers pass
    // constants.
    _awaitedAnimation = awaited;
}

void LaserGun::OnAppearEnd() {
    // Two guns that end their warning together use both voices.
    (_sfxLaser->playing() ? _sfxLaserSecond : _sfxLaser)->play(SavedVolumeSfx());
    Play(kLoad, kLoad);
}

void LaserGun::OnAnimationComplete(std::string_view animation) {
    // "Start", "None" and "FireLoop" are played with no awaited name, so their completions end
    // here, as does one that arrives late from an earlier step.
    if (_awaitedAnimation.empty() || animation != _awaitedAnimation) return;
    if (animation == kLoad) {
        // The body must be on the sprite before it enters the space, or the beam would first
        // collide at its previous pose.
        SetPhysicBodyPosWithDisplayObjectPos();
        if (_physicSpace) _physicSpace->add(*_physicBody);
        Play(kFireStart, kFireStart);
    } else if (animation == kFireStart) {
        _progressBarLaser->setVisible(true);
        _progressBarLaser->setValue(_FireTime);
        // The bar's value runs from 3 to 0 in 3 seconds, so it shows the seconds left.
        _tweenScFire_Time->reset(_progressBarLaser.get(), _FireTime, "linear").animate("value", 0);
        _tweenScFire_Time->onComplete = [this] { OnCountdownEnd(); };
        if (_gpuJugler) _gpuJugler->add(_tweenScFire_Time);
        Play(kFireLoop);
    } else if (animation == kFireEnd) {
        _awaitedAnimation = {};
        SetDieProperties();
    }
}

void LaserGun::OnCountdownEnd() {
    Play(kFireEnd, kFireEnd);
    // The beam stops colliding here, while "FireEnd" is still playing; the gun dies only when that
    // animation completes.
    if (_physicSpace) _physicSpace->remove(*_physicBody);
}

}  // namespace Vx
