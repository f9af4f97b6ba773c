#pragma once
// The player's plane: flies forward at its type's speed, turns while the pilot holds a turn
// ("ActionPadType" signals), wraps around the screen edges trailing a ribbon, and keeps three
// independent sub-state slots with their countdown bars: under (poisoned, hit), attack (immortal,
// fire gun) and defense (shield, invisible, the phoenix rebirth). It owns the life points that end
// a game, applies the hits and pickups that the collision manager reports, and is reborn by a
// continue. Every sub-state tween and timer runs on the hero clock.
#include <memory>
#include <string_view>

#include "framework/Core/Asset/IPackAssets.h"
#include "framework/Extension/Engine/LuRibbonTrail.h"
#include "framework/Extension/Signal/ISignalReceiver.h"
#include "game/Com/Ui/ControlBaseExt/ProgressBar2Quad.h"
#include "game/Gll/Entity/Behavior/MoveableProps.h"
#include "game/Gll/Entity/Hero/EnumPlaneState.h"
#include "game/Gll/Entity/VxEntity.h"
#include "game/Gll/Interface/ILifeable.h"
#include "platform/display/Image.h"
#include "platform/display/Juggler.h"
#include "platform/display/Quad.h"
#include "platform/display/Tween.h"
#include "platform/skeleton/Armature.h"
#include "platform/skeleton/WorldClock.h"

namespace Ludora {
class Sfx;
}

namespace Vx {

struct DicoDataSet;
struct ConfIMoveable;
struct ConfConfigPlane;
struct ConfILife;

class HeroPlane : public VxEntity, public Ludora::ISignalReceiver, public MoveableProps, public ILifeable {
  public:
    static constexpr std::string_view kQualifiedName = "Vx.Gll.Entity.Hero::HeroPlane";
    // Updates after a life loss (or the end of a defense) during which no other life is lost.
    static constexpr int kLossWindow = 3;

    // Pack, clocks and data sets are not owned and outlive the plane; the hero clock is required.
    // The first configuration
    // must succeed (a plane type with its three data-set rows and its pictures), else
    // std::invalid_argument. Built dead.
    HeroPlane(Ludora::IPackAssets* packAssets, Ludora::LuScene* luScene, physics::Space* physicSpace,
              Ludora::LuPhysic* luPhysic, std::shared_ptr<display::Sprite> layoutPlacement,
              std::string_view entityType, display::Juggler* gpuJugler, const DicoDataSet* dicoConfig,
              skeleton::WorldClock* skWorldClockEnnemies);
    ~HeroPlane() override;

    // Re-fits the plane in place, alive or dead: picture, trail, steps, hull, bars, engine loop;
    // life and maxLife become the type's, the base durations 3 s. A type without its rows or
    // pictures is refused with a logged error and changes nothing.
    void ConfigEntity(std::string_view entityType) override;
    // Retired, life refilled, frame count 0, born at the start point.
    void Start() override;
    // Rebirth after a bought continue: 3 more life points (capped) and the phoenix state.
    void continu();
    void Update() override;
    // Stops the engine loop.
    void End() override;
    // Alive, state Move, at (100, H / 8 × 3 − 4) heading right, trail collapsed there, engine
    // loop on, every slot reset.
    void SetBornProperties() override;
    // Dead, hidden, silent, trail hidden, every slot reset.
    void SetDieProperties() override;

    // Keeps the action code of an "ActionPadType" signal until the next one.
    void ReceiveSignal(Ludora::Signal& signal) override;

    // A contact or a pickup, by the other entity's type (the collision manager's call).
    void onHit(std::string_view entityType);

    int life() const override { return _life; }
    int maxLife() const override { return _maxLife; }
    // Grows life by n while it is below its maximum; never above it.
    void AddLife(int n) override;
    // Refused within the loss window or while the debug switch keeps the plane alive; dies at 0.
    void RemoveLife(int n) override;
    void Born() override {}
    void Dieing() override {}
    void Die() override {}

    int planeSubStateUnder() const { return _planeSubStateUnder; }
    int planeSubStateAttack() const { return _planeSubStateAttack; }
    int planeSubStateDefense() const { return _planeSubStateDefense; }

    int actionType() const { return _actionType; }
    unsigned frameCounter() const { return _frameCounter; }
    // 0.7 while poisoned, else 1, as of the last movement step.
    double scaleTimePoison() const { return _scaleTimePoison; }
    const std::shared_ptr<display::Image>& entImage() const { return _entImage; }
    const std::shared_ptr<Ludora::LuRibbonTrail>& ribbonTrail() const { return _ribbonTrail; }
    const std::shared_ptr<ProgressBar2Quad>& progressBarUnder() const { return _progressBarUnder; }
    const std::shared_ptr<ProgressBar2Quad>& progressBarAttack() const { return _progressBarAttack; }
    const std::shared_ptr<ProgressBar2Quad>& progressBarDefense() const { return _progressBarDefense; }
    const std::shared_ptr<display::Image>& shieldDefense() const { return _shieldDefense; }
    const std::shared_ptr<display::Sprite>& shieldDefenseSprite() const { return _shieldDefenseSprite; }
    // The wedge ahead of the nose that destroys missiles while the fire gun is on.
    physics::Body* physicFireGunBody() const { return _physicFireGunBody.get(); }
    const std::shared_ptr<skeleton::Armature>& fxFireGun() const { return _fxFireGun; }

  private:
    // Fitting (HeroPlane.cpp).
    void ReplacePicture(display::TexturePtr texture);
    void ReplaceTrail(display::TexturePtr texture);
    void FitHull(double w, double h);
    void MakeFireGun(double w, double h);
    void ReplaceBars(double w);
    void RestartEngine();
    void MoveStep();

    // Sub-states (HeroPlaneSubStates.cpp).
    enum class Pickup { FireGun, Immortal, Shield, Invisible, Medicine, Life, Garage, Phoenix };
    // One slot's countdown: the timer, the member holding the slot's current bar (the bars are
    // replaced by a re-fitting) and what its end does.
    struct SlotTimer {
        std::shared_ptr<display::Tween> tween;
        std::shared_ptr<ProgressBar2Quad> HeroPlane::*bar;
        void (HeroPlane::*end)();
    };

    void ApplyEnemyHit(int lifeLost, int underAfter);
    void ApplyPickup(Pickup pickup);
    void SetUnder(int value);
    void SetAttack(int value);
    void SetDefense(int value);
    void ResetSlots();
    void StopTweens();
    void PlaceBars(bool outsideShield);
    // Shows the slot's bar full and has its timer empty it linearly over `seconds`.
    void ArmTimer(SlotTimer& timer, double seconds);
    void EndPoison();
    void EndAttack();
    void EndDefense();
    void PlaySound(std::string_view name);
    void StopSound(std::string_view name);

    Ludora::IPackAssets* _packAssets;
    const DicoDataSet* _dicoConfig;
    display::Juggler* _gpuJugler;
    skeleton::WorldClock* _skWorldClock;

    std::shared_ptr<display::Image> _entImage;
    std::shared_ptr<Ludora::LuRibbonTrail> _ribbonTrail;
    std::shared_ptr<display::Quad> _anchorRibbon;
    // The anchor's position in the trail's space, refreshed every update.
    std::shared_ptr<display::Point> _pointToFallowRibbon;
    std::shared_ptr<Ludora::Sfx> _soundPlaneMp3;
    std::unique_ptr<physics::Body> _physicFireGunBody;
    std::shared_ptr<skeleton::Armature> _fxFireGun;
    std::shared_ptr<display::Image> _shieldDefense;
    std::shared_ptr<display::Sprite> _shieldDefenseSprite;
    const ConfIMoveable* _confIMoveableSc = nullptr;
    const ConfConfigPlane* _confConfigPlaneSc = nullptr;
    const ConfILife* _confDsILifeable = nullptr;

    int _actionType = 0;
    double _scaleTimePoison = 0.7;
    int _life = 0, _maxLife = 0;
    unsigned _frameCounter = 0;
    // The loss mark: the frame count at the last life loss or defense reset.
    unsigned _lastFrameLifeRemoved = 0;
    int _planeSubStateUnder = EnumPlaneSubStateUnder::None;
    int _planeSubStateAttack = EnumPlaneSubStateAttack::None;
    int _planeSubStateDefense = EnumPlaneSubStateDefense::None;
    // Seconds of the hero clock.
    double _underTime = 10, _attackTime = 10, _defenseTime = 10;
    std::shared_ptr<ProgressBar2Quad> _progressBarUnder, _progressBarAttack, _progressBarDefense;

    // Tweens and timers, re-armed in place. One timer per slot: a new state of the slot re-arms
    // it, so an earlier state's end never fires after it; the state it ends is kept beside it.
    std::shared_ptr<display::Tween> _tweenPoisonTint, _tweenHitBlink, _tweenShieldPulse;
    SlotTimer _timerPoison, _timerAttack, _timerDefense;
    int _attackTimerState = EnumPlaneSubStateAttack::None;
    int _defenseTimerState = EnumPlaneSubStateDefense::None;
};

}  // namespace Vx
