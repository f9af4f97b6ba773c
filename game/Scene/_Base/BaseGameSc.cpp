/*
 * Assembles a playable world in a fixed order, drives it frame by frame and takes it down again.
 * The constructor goes from layers to panels, backdrop, pools, clouds and collisions, since later
 * steps use what earlier ones made, often through raw pointers. Time reaches the animations
 * through two scale factors, one for the enemies and one for the hero, while collisions advance by
 * the plain frame time. The world force is held as two plain numbers that a tween changes and then
 * copies into both physics models.
 */
#include "game/Scene/_Base/BaseGameSc.h"

#include "framework/Core/Asset/Sfx.h"
#include "framework/Core/LuLudora.h"
#include "framework/Debug/LuLogger.h"
#include "framework/Enums/LudoraEnums.h"
#include "framework/Helper/HlpDisplayObject.h"
#include "game/Bll/Bll.h"
#include "game/Bll/Model/Player/Player.h"
#include "game/Com/Ui/Uc/Debug/UcGameSimuDbg.h"
#include "game/Com/Ui/Uc/GameOver/UcGameOver.h"
#include "game/Com/Ui/Uca/Gift/UcaGift.h"
#include "game/Com/Ui/Uca/Leaderboard/UcaLeaderboard.h"
#include "game/Com/Ui/Uca/Option/UcaOption.h"
#include "game/Com/Ui/Uca/Shop/UcaShop.h"
#include "game/Com/Ui/Uca/Stat/UcaStat.h"
#include "game/Com/Ui/Uca/Tuto/UcaTuto.h"
#include "game/Dal/Ads/AdMobBanner.h"
#include "game/Gll/Entity/Attack/SlowMow.h"
#include "game/Gll/Entity/Ennemy/AsteroidBig.h"
#include "game/Gll/Entity/Ennemy/AsteroidSmall.h"
#include "game/Gll/Entity/Ennemy/Mine.h"
#include "game/Gll/Entity/Ennemy/Missile.h"
#include "game/Gll/Entity/Hero/HeroPlane.h"
#include "game/Gll/GameMaster/Manager/CollisionManager.h"
#include "game/Gll/GameMaster/Placer/Placer.h"
#include "game/Gll/ObjUtil/SavedVolume.h"
#include "game/Gll/Signal/SignalType.h"
#include "game/Gll/UserController/KeyBoardController.h"
#include "game/Global/GlobalProperties.h"
#include "game/Scene/_Base/WorldPools.h"

namespace Vx {
namespace {

constexpr std::string_view kWindSound = "Wind01_Mp3_Sfx";
constexpr std::string_view kAmbience = "Hamb01_Mp3_Amb";
constexpr std::string_view kAngleProperty = "_angleRadWorldForce";
constexpr std::string_view kVelocityProperty = "_velocityWorldForce";

// Seconds per frame from the nominal rate, 1/60 at 60 fps. A rate of 0 gives 0, which Update takes
// as nothing to advance.
double frameStep() {
    const unsigned fps = Ludora::LuLudora::fps();
    return fps > 0 ? 1.0 / fps : 0.0;
}

}  // namespace

BaseGameSc::BaseGameSc(SceneContext sceneContext)
    : _sceneContext(std::move(sceneContext)),
      _gpuJuglerHero(std::make_shared<display::Juggler>()),
      _physicSpaceCollision(std::make_unique<physics::Space>()),
      _skWorldClockEnnemies(std::make_shared<skeleton::WorldClock>()),
      _gpuJuglerEnnemies(std::make_shared<display::Juggler>()),
      _tweenWorldForceSc(std::make_shared<display::Tween>(this, 1.0, "linear")) {
    // Set before anything is built, so code that runs during construction can already find this
    // scene.
    GlobalProperties::currentBaseGameSc = this;
    _keyBoardController = KeyBoardController::Create(_emiterManager.actionPadEmiter);
    assetGame = GlobalProperties::bll->assetGame();
    _luPhysicEnnemies.setScaleTime(1);
    _luPhysicHero.setScaleTime(1);
    _angleRadWorldForce = _velocityWorldForce = 0;
    // The layers come first because the later steps add to them. The backdrop must precede the
    // clouds, which depend on the level name it reads.
    BuildLayers();
    BuildPanels();
    BuildBackground();
    BuildEntityPools();
    BuildClouds();
    Placer::Init(_poolAlert.get(), assetGame.get());
    // Takes raw pointers to the pools, so it can only be made once they exist.
    _collisionManager = std::make_unique<CollisionManager>(
        _physicSpaceCollision.get(), _poolExplosion.get(), this, _poolHeatSource.get(), _poolMissile.get(),
        _poolEmp.get(), _poolMissileChain.get(), _poolMine.get(), _poolSlowMow.get(), _poolWall.get());
    // The plane is made with the pools, so it can be signed up for the action pad only here.
    _emiterManager.actionPadEmiter.AddISignalReceiver(_plane, std::string(SignalType::ActionPadType));
    continuIsUsed = false;
    currentSceneCounter = SceneCounter{};
    BuildDebugPanel();
}

BaseGameSc::~BaseGameSc() {
    // If another world was built before this one is destroyed, the pointer is already that world's
    // and must stay.
    if (GlobalProperties::currentBaseGameSc == this) GlobalProperties::currentBaseGameSc = nullptr;
    ForgetSharedPools();
}

void BaseGameSc::BuildLayers() {
    // The list order is the drawing order, from the background at the back to the interface in
    // front. Moving an entry changes what covers what.
    for (auto* layer :
         {&layoutBackground, &layoutWaterFx, &layoutWater, &layoutCloud, &layoutBonus, &layoutAlert,
          &layoutFx, &layoutEnnemies, &layoutHero, &layoutUiController, &layoutUiFx, &layoutUi}) {
        *layer = std::make_shared<display::Sprite>();
        addChild(*layer);
    }
}

void BaseGameSc::BuildPanels() {
    Ludora::IPackAssets* asset = assetGame.get();
    display::Sprite* ui = layoutUi.get();
    ucGameOver = std::make_shared<UcGameOver>(this, ui, asset);
    ucaLeaderboard = std::make_shared<UcaLeaderboard>(asset, this, ui);
    ucShop = std::make_shared<UcaShop>(asset, &GlobalProperties::bll->dicoDataSet(), this, ui);
    ucOption = std::make_shared<UcaOption>(this, asset, ui);
    ucaStat = std::make_shared<UcaStat>(this, asset, ui);
    ucGift = std::make_shared<UcaGift>(this, asset, ui);
    ucaTuto = std::make_shared<UcaTuto>(this, asset, ui);
    for (const std::shared_ptr<Ludora::LuUcA>& panel : std::initializer_list<std::shared_ptr<Ludora::LuUcA>>{
             ucGameOver, ucaLeaderboard, ucShop, ucOption, ucaStat, ucGift, ucaTuto})
        layoutUi->addChild(panel);
    // The statistics panel is on the layer but not in this list, so the one-visible rule does not
    // cover it.
    for (const std::shared_ptr<Ludora::LuUcA>& panel : std::initializer_list<std::shared_ptr<Ludora::LuUcA>>{
             ucGameOver, ucShop, ucaLeaderboard, ucOption, ucGift, ucaTuto})
        luUcaManagerOneOfAllVisible.addLuUca(panel);
}

void BaseGameSc::BuildBackground() {
    const auto& level = GlobalProperties::player->playerSavData.lastPlayedFullNameLevel;
    // With no level played yet the name is empty, and the backdrop is made from that empty name.
    backgroudType = level.value_or("");
    MakeLevelBackground(backgroudType, *assetGame, *layoutBackground);
}

void BaseGameSc::BuildEntityPools() {
    // The last field, the target, is null until the plane exists. Steps that need a target must
    // come after it is filled in below.
    WorldPoolsBuilder build{this,
                            assetGame.get(),
                            _physicSpaceCollision.get(),
                            &_luPhysicEnnemies,
                            &_luPhysicHero,
                            _gpuJuglerEnnemies.get(),
                            _skWorldClockEnnemies.get(),
                            &GlobalProperties::bll->dicoDataSet(),
                            nullptr};
    // Comes first because the missiles, mines and both asteroid sizes take this pool.
    _poolExplosion = build.Explosions(layoutAlert);
    _plane = build.Plane(layoutHero, _gpuJuglerHero.get(), FirstEquipedPlane());
    // From here on the builder's target is the plane's sprite, so the pools that follow are built
    // with it.
    build.target = _plane->gpuSprite();
    _poolMissile = build.Missiles(layoutHero, layoutFx, _poolExplosion.get());
    _poolCollectable = build.Collectables(layoutBonus);
    _poolMine = build.Mines(layoutEnnemies, _poolExplosion.get());
    // Small asteroids come before big ones, which take their pool.
    _poolAsteroidSmall = build.AsteroidsSmall(layoutEnnemies, _poolExplosion.get());
    _poolAsteroidBig = build.AsteroidsBig(layoutEnnemies, _poolExplosion.get(), _poolAsteroidSmall.get());
    _poolAlert = build.Alerts(layoutEnnemies);
    _poolEmp = build.Emps(layoutEnnemies);
    _poolMissileChain = build.ChainMissiles(layoutHero, layoutFx);
    // Takes five finished pools, so it must stay below them. The heat sources likewise need both
    // missile pools.
    _poolSlowMow =
        build.SlowMotion(layoutEnnemies, _poolMine.get(), _poolMissile.get(), _poolMissileChain.get(),
                         _poolAsteroidBig.get(), _poolAsteroidSmall.get());
    _poolHeatSource = build.HeatSources(layoutEnnemies, _poolMissile.get(), _poolMissileChain.get());
    _poolWall = build.Walls(layoutEnnemies);
    _poolLaserGun = build.LaserGuns(layoutEnnemies);
}

void BaseGameSc::BuildClouds() {
    // Leaves _poolCloud null in this level, so code using it has to check.
    if (backgroudType == "Survival_Space") return;
    _poolCloud =
        MakeCloudPool(this, _physicSpaceCollision.get(), &_luPhysicEnnemies, layoutCloud, assetGame.get());
}

void BaseGameSc::BuildDebugPanel() {
    // Takes the finished pools and the plane as raw pointers, hence its place at the end of the
    // constructor.
    ucGameSimuDbg = std::make_shared<UcGameSimuDbg>(
        _poolMissileChain.get(), _poolMissile.get(), _poolCollectable.get(), _poolMine.get(),
        _poolLaserGun.get(), _poolAsteroidBig.get(), _poolAsteroidSmall.get(), _plane.get(), this);
    ucGameSimuDbg->setVisible(false);
    Ludora::HlpDisplayObject::SetPositionOnScreen(*ucGameSimuDbg, "VAlignBottom", 0, "HAlignCenter", 0);
    layoutUi->addChild(ucGameSimuDbg);
}

void BaseGameSc::ForgetSharedPools() {
    // Clears a shared pointer only while it still holds this world's pool. If a newer world has
    // put its own pool there, it is left alone; a pool that was never made is skipped.
    auto forget = [](Ludora::Pool*& shared, const PoolPtr& mine) {
        if (mine && shared == mine.get()) shared = nullptr;
    };
    forget(Missile::poolExplosion, _poolExplosion);
    forget(Mine::poolExplosion, _poolExplosion);
    forget(AsteroidSmall::poolExplosion, _poolExplosion);
    forget(AsteroidBig::poolExplosion, _poolExplosion);
    forget(AsteroidBig::poolAsteroidSmall, _poolAsteroidSmall);
    forget(SlowMow::_poolMine, _poolMine);
    forget(SlowMow::_poolMissile, _poolMissile);
    forget(SlowMow::_poolMissileChain, _poolMissileChain);
    forget(SlowMow::_poolAsteroidBig, _poolAsteroidBig);
    forget(SlowMow::_poolAsteroidSmall, _poolAsteroidSmall);
    // The placer keeps its pool behind an accessor, so it is compared by hand and reset through
    // Init.
    if (_poolAlert && Placer::alertPool() == _poolAlert.get()) Placer::Init(nullptr, nullptr);
}

void BaseGameSc::Init() {
    setColor(0x000000);
    LuScene::Init();
}

void BaseGameSc::Draw() {
    // Done before the base draws, so the plane already has its starting state by then.
    _plane->SetBornProperties();
    LuScene::Draw();
}

void BaseGameSc::Start() {
    assetGame->GetSfx(kWindSound)->stop();
    // The new chain starts from the plane's sprite and is in place before the base starts the
    // entities.
    StartNewChain(_plane->gpuSprite());
    continuIsUsed = false;
    LuScene::Start();
    // Runs after the base's start, so counts made during it are wiped too. With a played time of
    // 40 and a highest wave of 3, those two survive and the other counters return to their
    // defaults.
    const SceneCounter kept = currentSceneCounter;
    currentSceneCounter = SceneCounter{};
    currentSceneCounter.Score_TimePlayed = kept.Score_TimePlayed;
    currentSceneCounter.LevelWaveMax = kept.LevelWaveMax;
    counterTime.Reset();
    counterTime.Start();
}

void BaseGameSc::Continu() {
    StartNewChain(_plane->gpuSprite());
    continuIsUsed = true;
    // Resumed rather than reset, and the counters are left alone, so the party goes on from where
    // it stopped.
    counterTime.Resume();
}

void BaseGameSc::Update() {
    counterTime.Update();
    LuScene::Update();
    // An object of the frame may have ended the scene (a scene change from a button).
    const double step = frameStep();
    // Checked after the base update: once the scene has ended, its clocks and collisions must not
    // move again in this frame.
    if (luSceneState() == Ludora::EnumLuSceneState::END || step <= 0) return;
    // At 60 fps and a scale of 0.5 this clock moves 1/120 s, while the collision step below still
    // gets the full 1/60 s.
    _gpuJuglerEnnemies->advanceTime(step * _luPhysicEnnemies.scaleTime());
    _gpuJuglerHero->advanceTime(step * _luPhysicHero.scaleTime());
    _skWorldClockEnnemies->advanceTime(step * _luPhysicHero.scaleTime());
    _physicSpaceCollision->step(step);
}

void BaseGameSc::Pause() {
    assetGame->PauseAllSounds();
    LuScene::Pause();
}

void BaseGameSc::Resume() {
    assetGame->ResumeAllSounds();
    LuScene::Resume();
}

void BaseGameSc::End() {
    // A save that fails must not stop the scene from ending: the change of scene would stop halfway.
    try {
        // The hub may be missing here, in which case nothing is saved.
        if (GlobalProperties::bll) GlobalProperties::bll->SavPlayerdata_Local();
    } catch (const std::exception& e) {
        // Standard exceptions are logged and dropped, so the steps below still run.
        Ludora::LuLogger::LogError(std::string("End : ") + e.what(), this);
    }
    AdMobBanner::HideBanner();
    assetGame->PauseAllSounds();
    LuScene::End();
}

void BaseGameSc::setWorldForceTweened(double angleRad, double velocity) {
    if (velocity > 1) assetGame->GetSfx(kWindSound)->play(SavedVolumeSfx());
    // The same tween is used again, so a new call replaces a change of force still under way
    // instead of running beside it.
    _tweenWorldForceSc->reset(this, 1.0, "linear");
    _tweenWorldForceSc->animate(std::string(kAngleProperty), angleRad);
    _tweenWorldForceSc->animate(std::string(kVelocityProperty), velocity);
    // The tween only changes the two numbers. This copies them into both models at each update, so
    // enemies and hero feel the same force.
    _tweenWorldForceSc->onUpdate = [this] {
        _luPhysicEnnemies.setWorldForce(_angleRadWorldForce, _velocityWorldForce);
        _luPhysicHero.setWorldForce(_angleRadWorldForce, _velocityWorldForce);
    };
    // Runs on the enemies' clock, so slow motion stretches it: at a scale of 0.5 the 1 s change
    // takes 2 s.
    _gpuJuglerEnnemies->add(_tweenWorldForceSc);
}

void BaseGameSc::setTimeScale(double scale) {
    // Both models get the same scale. Update reads it back from them, so the new speed applies at
    // the next clock advance.
    _luPhysicEnnemies.setScaleTime(scale);
    _luPhysicHero.setScaleTime(scale);
}

void BaseGameSc::PlaySoundHamb01() {
    auto ambience = assetGame->GetSfx(kAmbience);
    // Guarded so that repeated calls do not restart the loop or layer it. The saved volume is read
    // only when the loop starts.
    if (!ambience->playing()) ambience->loop(SavedVolumeAmb(), 0);
}

bool BaseGameSc::getTweenProperty(std::string_view name, double& out) const {
    // The tween reaches the two force values by name, so these names must match those given to
    // animate. Other names go to the base.
    if (name == kAngleProperty) return out = _angleRadWorldForce, true;
    if (name == kVelocityProperty) return out = _velocityWorldForce, true;
    return LuScene::getTweenProperty(name, out);
}

bool BaseGameSc::setTweenProperty(std::string_view name, double value) {
    // Only stores the number; the physics models receive it from the tween's onUpdate.
    if (name == kAngleProperty) return _angleRadWorldForce = value, true;
    if (name == kVelocityProperty) return _velocityWorldForce = value, true;
    return LuScene::setTweenProperty(name, value);
}

}  // namespace Vx
