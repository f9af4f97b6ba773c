#pragma once
// The game world behind every game scene (home, survival, sandbox): twelve display layers, two
// world-force models, the enemies' and the hero's animation clocks and a skeletal clock, the
// collision space, fixed pools of every entity kind, the hero plane, the level's backdrop and
// clouds, the collision manager, the placer's alerts, the panels with their one-visible manager,
// the party clock and a hidden debug panel. Each frame: party clock, entities, the scaled clocks,
// then the physics step, unscaled.
//
// Its constructor stores it in GlobalProperties::currentBaseGameSc and points the entity classes'
// shared pools, the shared chain and the placer at its own; its destructor clears those that
// still point at it.
#include <memory>
#include <string>

#include "framework/Core/Asset/AbstractAssetEmb.h"
#include "framework/Core/LuScene.h"
#include "framework/Extension/LuPhysic/LuPhysic.h"
#include "framework/Extension/Optimization/PoolObject/Pool.h"
#include "framework/Extension/Uc/LuUcaManagerOneOfAllVisible.h"
#include "framework/LuTools/FrameTimer.h"
#include "game/Bll/Model/Game/SceneContext.h"
#include "game/Bll/Model/Game/SceneCounter.h"
#include "game/Gll/Signal/EmiterManager.h"
#include "platform/display/Juggler.h"
#include "platform/display/Tween.h"
#include "platform/physics/Space.h"
#include "platform/skeleton/WorldClock.h"

namespace Vx {

class CollisionManager;
class HeroPlane;
class KeyBoardController;
class UcaGift;
class UcaLeaderboard;
class UcaOption;
class UcaShop;
class UcaStat;
class UcaTuto;
class UcGameOver;
class UcGameSimuDbg;

class BaseGameSc : public Ludora::LuScene {
  public:
    static constexpr std::string_view kQualifiedName = "Vx.Scene._Base::BaseGameSc";
    using PoolPtr = std::shared_ptr<Ludora::Pool>;

    // Needs the business hub (GlobalProperties::bll) and the profile.
    explicit BaseGameSc(SceneContext sceneContext);
    ~BaseGameSc() override;
    std::string_view QualifiedTypeName() const override { return kQualifiedName; }

    // Black stage, then the base.
    void Init() override;
    // The plane is born before the first frame.
    void Draw() override;
    // A new party: fresh chain, counters zeroed (but Score_TimePlayed and LevelWaveMax), party clock
    // from 0; every entity but the clouds and the plane retires through the base.
    void Start() override;
    void Update() override;
    // The pack's sounds stop (keeping their place) and resume with the scene.
    void Pause() override;
    void Resume() override;
    // Saves the profile, hides the banner, stops the pack's sounds, then the base.
    void End() override;

    // After a paid continue: fresh chain, continuIsUsed, the party clock counts on.
    virtual void Continu();
    // Moves the world force to (angle in radians, velocity in game units per frame) over 1 s of the
    // enemies' clock; a velocity above 1 blows the wind sound first.
    void setWorldForceTweened(double angleRad, double velocity);
    void setTimeScale(double scale);
    // Loops the ambience from its start unless it is playing.
    void PlaySoundHamb01();
    // Slow-motion hooks; empty here. The end hook runs while the scene is still being built.
    virtual void SetAnimSlowMow() {}
    virtual void RemoveAnimSlowMow() {}

    const SceneContext& sceneContext() const { return _sceneContext; }
    SceneContext& sceneContext() { return _sceneContext; }

    bool getTweenProperty(std::string_view name, double& out) const override;
    bool setTweenProperty(std::string_view name, double value) override;

  private:
    // Held first so that they outlive the entities, which refer to them.
    SceneContext _sceneContext;
    std::shared_ptr<KeyBoardController> _keyBoardController;

  protected:
    Ludora::LuPhysic _luPhysicEnnemies;
    Ludora::LuPhysic _luPhysicHero;
    std::shared_ptr<display::Juggler> _gpuJuglerHero;
    std::unique_ptr<physics::Space> _physicSpaceCollision;
    std::shared_ptr<skeleton::WorldClock> _skWorldClockEnnemies;
    EmiterManager _emiterManager;
    std::shared_ptr<display::Sprite> layoutBackground, layoutWaterFx, layoutWater, layoutCloud, layoutBonus,
        layoutAlert, layoutFx, layoutEnnemies, layoutHero, layoutUiController, layoutUiFx, layoutUi;
    // The game asset pack of the hub.
    std::shared_ptr<Ludora::AbstractAssetEmb> assetGame;

  public:
    std::shared_ptr<display::Juggler> _gpuJuglerEnnemies;
    std::shared_ptr<display::Tween> _tweenWorldForceSc;

    SceneCounter currentSceneCounter;
    std::shared_ptr<UcaShop> ucShop;
    std::shared_ptr<UcaOption> ucOption;
    std::shared_ptr<UcaGift> ucGift;
    std::shared_ptr<UcGameOver> ucGameOver;
    std::shared_ptr<UcaLeaderboard> ucaLeaderboard;
    Ludora::LuUcaManagerOneOfAllVisible luUcaManagerOneOfAllVisible;
    std::shared_ptr<UcaTuto> ucaTuto;
    std::shared_ptr<UcaStat> ucaStat;

  protected:
    std::shared_ptr<UcGameSimuDbg> ucGameSimuDbg;

  private:
    // The explosions and the collision manager have no public member; the scene owns them.
    PoolPtr _poolExplosion;

  public:
    // Null when the world has none (no clouds in the Space level).
    PoolPtr _poolAlert, _poolMissileChain, _poolMissile, _poolCollectable, _poolMine, _poolCloud, _poolEmp,
        _poolHeatSource, _poolWall, _poolSlowMow, _poolLaserGun, _poolAsteroidBig, _poolAsteroidSmall;
    std::shared_ptr<HeroPlane> _plane;
    bool continuIsUsed = false;
    std::string backgroudType;
    double _angleRadWorldForce = 0;
    double _velocityWorldForce = 0;
    Ludora::FrameTimer counterTime;

  private:
    std::unique_ptr<CollisionManager> _collisionManager;

    void BuildLayers();
    void BuildPanels();
    void BuildBackground();
    void BuildEntityPools();
    void BuildClouds();
    void BuildDebugPanel();
    void ForgetSharedPools();
};

}  // namespace Vx
