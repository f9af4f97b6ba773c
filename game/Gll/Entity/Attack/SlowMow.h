#pragma once
// Slow motion: while it lives both force models run at a fifth of their speed (so do the clocks
// that the scene scales by them), every enemy of the five enemy pools shows its tap-to-kill circle
// and the scene is told (its touch pad makes way for the taps). A wave picture shrinks from 8
// times its size to nothing over 0.6 s of the enemies' clock, 3 s of real time, with the
// tap-to-kill hint playing at its centre; then everything goes back.
#include <memory>
#include <string_view>

#include "framework/Core/Asset/IPackAssets.h"
#include "framework/Extension/LuPhysic/LuPhysic.h"
#include "framework/Extension/Optimization/PoolObject/Pool.h"
#include "game/Gll/Entity/VxEntityBase.h"
#include "platform/display/Juggler.h"
#include "platform/display/Tween.h"
#include "platform/skeleton/Armature.h"
#include "platform/skeleton/WorldClock.h"

namespace Vx {

class BaseGameSc;

class SlowMow : public VxEntityBase {
  public:
    static constexpr double kScaleTime = 0.2;
    static constexpr double kWaveSeconds = 0.6;
    static constexpr double kWaveScale = 8;
    static constexpr double kWaveAlpha = 0.2;

    // The enemy pools of the current game scene (not owned); set by the scene before this pool.
    static inline Ludora::Pool* _poolMissile = nullptr;
    static inline Ludora::Pool* _poolMissileChain = nullptr;
    static inline Ludora::Pool* _poolMine = nullptr;
    static inline Ludora::Pool* _poolAsteroidBig = nullptr;
    static inline Ludora::Pool* _poolAsteroidSmall = nullptr;

    // Nothing is owned. Built dead, which already sets both time scales to 1, switches the pools'
    // tap-to-kill off and calls the scene's end hook (the scene's own, while it is being built).
    SlowMow(Ludora::IPackAssets* packAssets, BaseGameSc* luScene, physics::Space* physicSpace,
            std::shared_ptr<display::Sprite> layoutPlacement, std::string_view entityType,
            display::Juggler* gpuJugler, Ludora::LuPhysic* luPhysicEnnemies, Ludora::LuPhysic* luPhysicHero,
            skeleton::WorldClock* skWorldClock);
    ~SlowMow() override;

    // The hint back to "None", then death.
    void Start() override;
    // Sound, hint, time scale 0.2, the shrinking wave, tap-to-kill on for every pooled enemy, the
    // scene's hook; it dies when the wave has shrunk.
    void SetBornProperties() override;
    // Everything of the birth undone.
    void SetDieProperties() override;
    // Placed, then born again.
    void PlaceOnGame(double x, double y, int state) override;

    const std::shared_ptr<display::Sprite>& waveHolder() const { return _holderFx; }
    const std::shared_ptr<skeleton::Armature>& tapToArmature() const { return _armature; }

  private:
    void ForEachEnemy(bool slowMotion) const;

    BaseGameSc* _baseGameSc;
    Ludora::IPackAssets* _packAssets;
    display::Juggler* _gpuJugler;
    Ludora::LuPhysic* _luPhysicEnnemies;
    Ludora::LuPhysic* _luPhysicHero;
    skeleton::WorldClock* _skWorldClock;
    std::shared_ptr<display::Sprite> _holderFx;
    std::shared_ptr<skeleton::Armature> _armature;
    std::shared_ptr<display::Tween> _tween;
};

}  // namespace Vx
