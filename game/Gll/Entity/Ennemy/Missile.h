#pragma once
// A homing missile. Placed waiting, it faces its target for 1 s of the enemy clock, then launches
// (smoke, body, sound) and each frame turns towards its target by a fixed step and flies forward
// by a fixed step, so it can be outrun and out-turned. It lives a limited time from its placement,
// then fades out (avoided); it also dies at once by contact or tap (killed) or fades after an EMP
// (killed). During slow motion a pulsing circle lets the player tap it to death.
//
// Headings are the sprite's rotation (radians); steps are per frame, times the force model's time
// scale; every timer runs on the enemy juggler. The body's user data is this missile as its
// VxEntityBase*.
#include <cstdint>
#include <memory>

#include "framework/Core/Asset/IPackAssets.h"
#include "framework/Extension/Optimization/PoolObject/Pool.h"
#include "game/Bll/Model/DataSet/ConfIMoveable.h"
#include "game/Gll/Entity/Behavior/MoveableProps.h"
#include "game/Gll/Entity/VxEntity.h"
#include "game/Gll/Interface/IFallower.h"
#include "game/Gll/Interface/ITimeAppearable.h"
#include "game/Gll/Interface/ITimeLifeable.h"
#include "platform/display/FilledCircle.h"
#include "platform/display/Image.h"
#include "platform/display/Juggler.h"
#include "platform/display/ParticleSystem.h"
#include "platform/display/Tween.h"

namespace Vx {

struct DicoDataSet;
struct SceneCounter;

class Missile : public VxEntity,
                public MoveableProps,
                public IFallower,
                public ITimeAppearable,
                public ITimeLifeable {
  public:
    // The explosions of the current game scene (not owned), placed by a tap kill; set by the scene
    // before it builds its missiles. Shared with the chain missiles.
    static inline Ludora::Pool* poolExplosion = nullptr;

    static constexpr double kKillRadius = 22;
    static constexpr std::uint32_t kKillColor = 0xF2001F;
    static constexpr double kKillAlpha = 0.6;

    // Pack, scene, space, force model, juggler and data sets are not owned and outlive the
    // missile. `layoutFx` receives the smoke trail; `target` (the plane's sprite) is the default
    // homing target. Built dead.
    Missile(Ludora::IPackAssets* packAssets, Ludora::LuScene* luScene, physics::Space* physicSpace,
            Ludora::LuPhysic* luPhysic, std::shared_ptr<display::Sprite> layoutPlacement,
            std::string_view entityType, std::shared_ptr<display::Sprite> layoutFx,
            display::Juggler* gpuJugler, std::shared_ptr<display::DisplayObject> target,
            const DicoDataSet* dicoConfig);
    ~Missile() override;

    // The type's movement row, picture and hull; only "MissileRed01" draws a new life time. A type
    // without a movement row or a picture throws std::invalid_argument.
    void ConfigEntity(std::string_view entityType) override;
    // Circle off, then dead.
    void Start() override;
    void Update() override;
    // The world force moves the missile, and its smoke drifts with it.
    void ExecutePhysicBehavior() override;
    // Faces the target; in state 7 (every caller's) the appear and life timers start.
    void PlaceOnGame(double x, double y, int state) override;
    void SetBornProperties() override;
    // Also stops the smoke and takes the appear, life and dying timers off the juggler.
    void SetDieProperties() override;

    // Counted as killed (while the plane has life and the missile is alive), then dead at once.
    void DieByKill();
    // The life timer's end: counted as avoided, then the fade.
    void DieByTime();
    // Counted as killed, then the fade.
    void DieByEmp();

    // The tap-to-kill circle on (pulsing) and off; called on every pooled missile, dead or alive.
    void SetAnimSlowMow();
    void RemoveAnimSlowMow();

    // IFallower: what the missile flies to, chosen again before every homing step.
    const std::shared_ptr<display::DisplayObject>& target() const override { return _target; }
    void setTarget(std::shared_ptr<display::DisplayObject> target) override { _target = std::move(target); }
    // The decoy (a heat source); while set it wins over every other target. Null clears it.
    void setTargetBis(std::shared_ptr<display::DisplayObject> decoy) { _targetBis = std::move(decoy); }

    // Milliseconds; nothing in the game reads them.
    int startTimeToAppears() const override { return _startTimeToAppears; }
    int timeToAppears() const override { return _timeToAppears; }
    int startTimeLife() const override { return _startTimeLife; }
    int timeLife() const override { return _timeLife; }

    const std::shared_ptr<display::FilledCircle>& ShapeKillTouch() const { return _ShapeKillTouch; }
    const std::shared_ptr<display::ParticleSystem>& particlesSmokeTrail() const {
        return _particlesSmokeTrail;
    }
    const std::shared_ptr<display::Image>& entImage() const { return _entImage; }
    // Radians, drawn once when the object is made.
    double factorErrorAngle() const { return _factorErrorAngle; }

    // "ExplosionYellow" for the yellow missiles, "ExplosionWhite" for every other type.
    static std::string_view ExplosionTypeOf(std::string_view missileType);

  protected:
    // The decoy when set, else the plane.
    virtual void determinTheTarget();
    // SetDieProperties when alive.
    void Die();

    std::shared_ptr<display::DisplayObject> _targetBis;
    std::shared_ptr<display::DisplayObject> _targetPlane;
    std::shared_ptr<display::ParticleSystem> _particlesSmokeTrail;
    std::shared_ptr<display::Image> _entImage;
    Ludora::IPackAssets* _packAssets;
    const DicoDataSet* _dicoConfig;
    int _timeLife = 5000;

  private:
    void Launch();
    void StartDieing();
    void Homing();
    void OnKillTouch(runtime::Event& event);
    void Count(std::int32_t SceneCounter::*counter) const;

    std::shared_ptr<display::FilledCircle> _ShapeKillTouch;
    runtime::ListenerId _killTouchListener = 0;
    display::Point _killPoint;
    std::shared_ptr<display::DisplayObject> _target;
    int _startTimeToAppears = 0;
    int _timeToAppears = 1000;
    int _startTimeLife = 0;
    std::shared_ptr<display::Tween> _tweenAppearsTime, _tweenLifeTime, _tweenDieing, _tweenShapeTouch;
    display::Juggler* _gpuJugler;
    // A row of the hub's data sets, which never change.
    const ConfIMoveable* _confIMoveableSc = nullptr;
    int _rotationSenseSc = 1;
    double _factorErrorAngle;
};

}  // namespace Vx
