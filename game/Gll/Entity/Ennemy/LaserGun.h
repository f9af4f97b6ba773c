#pragma once
// A laser gun: takes a screen edge facing into the screen and, after a one-second warning and its
// loading, fires a beam straight across the screen for the length of "FireStart" plus a three-second
// countdown, then dies when "FireEnd" completes. It never moves and cannot be destroyed; its
// collision shape is the beam, in the physics space only while it fires.
#include <memory>
#include <string_view>

#include "framework/Core/Asset/IPackAssets.h"
#include "framework/Core/Asset/Sfx.h"
#include "game/Com/Ui/ControlBaseExt/ProgressBar2Quad.h"
#include "game/Gll/Entity/VxEntityBase.h"
#include "game/Gll/Interface/ITimeAppearable.h"
#include "game/Gll/Interface/ITimeLifeable.h"
#include "game/Gll/ObjUtil/OneShotTimer.h"
#include "platform/display/Juggler.h"
#include "platform/display/Tween.h"
#include "platform/skeleton/Armature.h"
#include "platform/skeleton/WorldClock.h"

namespace Vx {

class LaserGun : public VxEntityBase, public ITimeAppearable, public ITimeLifeable {
  public:
    static constexpr std::uint32_t _progressBarLaserColor = 0xF2001F;
    // Game units.
    static constexpr double kBeamThickness = 3;
    static constexpr double kBarWidth = 42, kBarHeight = 4, kBarX = 4, kBarY = 50.0 / 3;

    // Pack and clocks are not owned and outlive the gun. Built dead. Throws std::runtime_error
    // when the pack has no "LaserGun" armature.
    LaserGun(Ludora::IPackAssets* packAssets, Ludora::LuScene* luScene, physics::Space* physicSpace,
             std::shared_ptr<display::Sprite> layoutPlacement, std::string_view entityType,
             display::Juggler* gpuJugler, skeleton::WorldClock* skWorldClock);
    ~LaserGun() override;

    void Start() override;
    // Alive and visible, playing "Start", rotation 0; the beam stays out of the space.
    void SetBornProperties() override;
    // Hidden, "None", the bar hidden; every pending step of the firing sequence is cancelled.
    void SetDieProperties() override;
    // Faces into the screen from the edge of the point (x first: 0 at the left, π at the right,
    // then π/2 at the top, −π/2 at the bottom; inside the screen the facing stays). In state 7
    // the firing sequence starts: warning, "Load", beam live with "FireStart", countdown with
    // "FireLoop", beam off with "FireEnd", death.
    void PlaceOnGame(double x, double y, int state) override;

    // Milliseconds of the runtime's clock; nothing in the game reads them.
    int startTimeToAppears() const override { return _startTimeToAppears; }
    int timeToAppears() const override { return _timeToAppears; }
    int startTimeLife() const override { return _startTimeLife; }
    int timeLife() const override { return _timeLife; }

    const std::shared_ptr<skeleton::Armature>& armature() const { return _armature; }
    const std::shared_ptr<ProgressBar2Quad>& progressBarLaser() const { return _progressBarLaser; }
    // The animation whose completion the sequence waits for; empty when none.
    std::string_view awaitedAnimation() const { return _awaitedAnimation; }

    // Seconds: the countdown's length and the bar's maximum.
    static constexpr double _FireTime = 3;

  protected:
    physics::Shape _physicShape;
    int _timeLife = 10000;

  private:
    void Play(std::string_view animation, std::string_view awaited = {});
    void OnAppearEnd();
    void OnAnimationComplete(std::string_view animation);
    void OnCountdownEnd();

    std::shared_ptr<skeleton::Armature> _armature;
    std::shared_ptr<ProgressBar2Quad> _progressBarLaser;
    std::shared_ptr<display::Tween> _tweenScFire_Time;
    display::Juggler* _gpuJugler;
    skeleton::WorldClock* _skWorldClock;
    Ludora::IPackAssets* _packAssets;
    std::shared_ptr<Ludora::Sfx> _sfxLaser, _sfxLaserSecond;
    int _startTimeToAppears = 0;
    int _timeToAppears = 1000;
    int _startTimeLife = 0;
    OneShotTimer _tweenAppearsTime;
    std::string_view _awaitedAnimation;
    runtime::ListenerId _completeListener = 0;
};

}  // namespace Vx
