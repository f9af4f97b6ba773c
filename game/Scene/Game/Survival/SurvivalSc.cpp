/*
 * Runs a survival party on top of the base game world. Construction records the party in the
 * profile and picks the wave generator; Init then adds the HUD, the panel listeners and the
 * console hooks, and Start begins play. When the tutorial is due, Start shows it first, and its
 * closing calls Start again to bring in the HUD, the ambience and the generator. The profile in
 * GlobalProperties must be set before a scene is constructed.
 */
#include "game/Scene/Game/Survival/SurvivalSc.h"

#include "framework/Core/Asset/Sfx.h"
#include "framework/Debug/LuConsole.h"
#include "framework/Debug/LuTrace.h"
#include "framework/Extension/Uc/LuUcAEvent.h"
#include "framework/Helper/HlpTime.h"
#include "framework/LuTools/LuMath.h"
#include "game/Bll/Model/Game/GameRefTypes.h"
#include "game/Bll/Model/Player/Player.h"
#include "game/Com/Ui/Uc/Debug/UcGameSimuDbg.h"
#include "game/Com/Ui/Uc/GameOver/UcGameOver.h"
#include "game/Com/Ui/Uc/InGame/UcInGame.h"
#include "game/Com/Ui/Uca/Tuto/UcaTuto.h"
#include "game/Dal/Analytics/GAnaliticsWrapper.h"
#include "game/Gll/Entity/EntityStateType.h"
#include "game/Gll/Entity/EntityType.h"
#include "game/Gll/Entity/Hero/HeroPlane.h"
#include "game/Gll/GameMaster/Mode/Survival/FulmixMode.h"
#include "game/Gll/GameMaster/Mode/Survival/SpaceMode.h"
#include "game/Gll/GameMaster/Mode/Survival/TwisterMode.h"
#include "game/Gll/GameMaster/Placer/PlacementType.h"
#include "game/Gll/GameMaster/Placer/Placer.h"
#include "game/Gll/ObjUtil/SavedVolume.h"
#include "game/Global/GlobalProperties.h"

namespace Vx {
namespace {
constexpr std::string_view kAmbience = "Hamb01_Mp3_Amb";
}  // namespace

// The generator only keeps the scene, so it may come after the world.
SurvivalSc::SurvivalSc(const std::string& level)
    : BaseGameSc(EnterParty(level)), survivalMode(MakeSurvivalMode(level, this)) {}

SurvivalSc::~SurvivalSc() = default;

// Runs while the base class's argument is being evaluated, before any part of the scene exists,
// hence static. Level "Twister" gives the view name "InGame_TwisterMode", which is tracked once
// for each scene constructed, not for each start.
SceneContext SurvivalSc::EnterParty(const std::string& level) {
    SceneContext context{std::string(E_SceneType::Survival), "",
                         GamePartyContext{std::string(ModeType::Survival), level}};
    GlobalProperties::player->playerSavData.lastPlayedFullNameLevel = context.gamePartyContext->GetFullName();
    context.viewName = "InGame_" + level + "Mode";
    GAnaliticsWrapper::TrackViewScene(context);
    return context;
}

// Any name other than Twister or Space gets the Fulmix generator, so a new level needs its own
// line here. The scene is still under construction when its pointer is passed on.
std::shared_ptr<SurvivalMode> SurvivalSc::MakeSurvivalMode(const std::string& level, BaseGameSc* scene) {
    if (level == LevelType::Twister) return std::make_shared<TwisterMode>(scene);
    if (level == LevelType::Space) return std::make_shared<SpaceMode>(scene);
    return std::make_shared<FulmixMode>(scene);
}

void SurvivalSc::Init() {
    BaseGameSc::Init();
    // The HUD is made before the listeners are attached, because the game-over handlers use
    // uiInGame without a null check.
    uiInGame = UcInGame::Create(assetGame.get(), &_luPhysicEnnemies, _emiterManager.actionPadEmiter,
                                layoutUiController, _plane.get(), this);
    luUcaManagerOneOfAllVisible.addLuUca(uiInGame);
    ListenToPanels();
    RegisterWithConsole();
}

void SurvivalSc::ListenToPanels() {
    using Ludora::LuUcAEvent;
    // The handlers capture this as a raw pointer; the weak token ties them to the scene's life.
    const std::weak_ptr<const void> alive = lifeToken();
    // The blocks inside the game-over screen raise their own events through it; only the screen's
    // own count.
    ucGameOver->addEventListener(
        LuUcAEvent::ON_APPEAR_START,
        [this](runtime::Event& e) {
            if (e.target() == ucGameOver.get()) uiInGame->ucTouchPadNotVisible();
        },
        alive);
    ucGameOver->addEventListener(
        LuUcAEvent::ON_DISSAPEAR_START,
        [this](runtime::Event& e) {
            if (e.target() == ucGameOver.get()) uiInGame->ucTouchPadVisible();
        },
        alive);
    // This is the second call of Start in a party that opened with the tutorial; displayTuto is
    // false by then, so play begins.
    ucaTuto->addEventListener(
        LuUcAEvent::ON_DISSAPEAR_COMPLETE, [this](runtime::Event&) { Start(); }, alive);
}

void SurvivalSc::RegisterWithConsole() {
    Ludora::LuConsole::sceneDebuged = this;
    Ludora::LuConsole::objectAttachedToJoystick = this;
    Ludora::LuConsole::physicSpace = _physicSpaceCollision.get();
    // The hooks outlive the scene until the next scene registers its own.
    const std::weak_ptr<const void> alive = lifeToken();
    // The weak token is captured beside this and tested first, so a hook called after the scene
    // has gone does nothing.
    Ludora::LuConsole::function01 = [this, alive] {
        if (!alive.expired()) ucGameSimuDbg->setVisible(true);
    };
    Ludora::LuConsole::function02 = [this, alive] {
        if (!alive.expired()) ucGameSimuDbg->setVisible(false);
    };
    // Empty functions replace whatever an earlier scene may have stored in these two hooks.
    Ludora::LuConsole::function03 = [] {};
    Ludora::LuConsole::functionBack = [] {};
}

void SurvivalSc::Start() {
    currentSceneCounter = SceneCounter{};
    // The limit itself still allows the tutorial: with 15 games played it can show, with 16 it
    // cannot.
    if (GlobalProperties::player->getSuvivalGlobalLevelData().Total_NbGamePlayed > kTutoMaxGamesPlayed)
        displayTuto = false;
    if (displayTuto) {
        // Cleared before the tutorial appears, so that the Start called when it closes takes the
        // other branch instead of showing it again.
        displayTuto = false;
        ucaTuto->Appears();
    } else {
        uiInGame->Appears();
        PlaySoundHamb01();
        addLuChild(survivalMode);
    }
    // Reached on both branches, so the base start also runs while the tutorial is showing, and
    // once more after it closes.
    BaseGameSc::Start();
}

// The base class continues last, once the plane and the generator have been resumed.
void SurvivalSc::Continu() {
    assetGame->GetSfx(kAmbience)->setVolume(SavedVolumeAmb());
    _plane->continu();
    survivalMode->Continu();
    BaseGameSc::Continu();
}

void SurvivalSc::SetAnimSlowMow() {
    BaseGameSc::SetAnimSlowMow();
    // The HUD does not exist before Init, so slow motion asked for earlier affects only the base.
    if (uiInGame) uiInGame->SetAnimSlowMow();
}

void SurvivalSc::RemoveAnimSlowMow() {
    BaseGameSc::RemoveAnimSlowMow();
    if (uiInGame) uiInGame->RemoveAnimSlowMow();
}

// A draw of 8 gives 8 / 3 = 2 triple coins and 8 - 6 = 2 single ones, still worth 8. A draw of 2
// gives no triples and 2 singles; a draw of 6 gives 2 triples and asks for 0 singles.
void SurvivalSc::placeCoin(int nbCoinMin, int nbCoinMax) {
    nbCoin = Ludora::LuMath::RandomRangeInt(nbCoinMin, nbCoinMax);
    nbcoins3xSc = nbCoin >= 3 ? nbCoin / 3 : 0;
    if (nbcoins3xSc > 0) placeCoin3x(nbcoins3xSc);
    Placer::Place(*_poolCollectable, EntityType::CollectableCoin, nbCoin - 3 * nbcoins3xSc,
                  PlacementType::InScreen_Random, EntityStateType::Init);
}

// The argument counts objects, not their worth: 2 places two triple coins, worth 6.
void SurvivalSc::placeCoin3x(int nbCoin3x) {
    Placer::Place(*_poolCollectable, EntityType::CollectableCoinx3, nbCoin3x, PlacementType::InScreen_Random,
                  EntityStateType::Init);
}

void SurvivalSc::levelWaveChangedTrace(int level) {
    const SceneCounter& c = currentSceneCounter;
    using Ludora::LuTrace;
    LuTrace::Trace("-------------------- level " + std::to_string(level) + " --------------------");
    LuTrace::Trace("time : " + Ludora::HlpTime::MsToString(counterTime.elapsedMilliseconds()));
    // The names are written by hand, so a counter added to SceneCounter appears in the trace only
    // when it gets a row here.
    const std::pair<const char*, std::int32_t> fields[] = {
        {"NbMissileAvoided", c.NbMissileAvoided},
        {"NbMissileKilled", c.NbMissileKilled},
        {"NbMineKilled", c.NbMineKilled},
        {"NbAsteroidKilled", c.NbAsteroidKilled},
        {"NbPlaneCrashed", c.NbPlaneCrashed},
        {"TimePlayed", c.TimePlayed},
        {"Score_TimePlayed", c.Score_TimePlayed},
        {"Score_NbMissileAvoided", c.Score_NbMissileAvoided},
        {"Score_NbMissileKilled", c.Score_NbMissileKilled},
        {"Score_CurrentSceneScore", c.Score_CurrentSceneScore},
        {"NbWave", c.NbWave},
        {"LevelWaveMax", c.LevelWaveMax},
        {"NbCoins", c.NbCoins},
    };
    for (const auto& [name, value] : fields)
        LuTrace::Trace(std::string(name) + " : " + std::to_string(value));
}

}  // namespace Vx
