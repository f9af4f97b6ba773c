/*
 * Drives a survival game as a chain of one-shot timers: Start arms the first, and each completion
 * creates a wave and arms the next with the delay chosen by that wave's rule. Beside this chain,
 * Update looks at the plane's life once per frame. A death takes the timers off the clock and
 * fixes the score, and Continu puts them back, so the chain goes on where it stopped.
 */
#include "game/Gll/GameMaster/Mode/Survival/SurvivalMode.h"

#include "framework/LuTools/LuMath.h"
#include "game/Bll/Bll.h"
#include "game/Bll/Model/Inventory/HlpInvotory.h"
#include "game/Bll/Model/Inventory/ShopItemType.h"
#include "game/Bll/Model/Player/Player.h"
#include "game/Com/Ui/Uc/GameOver/UcGameOver.h"
#include "game/Gll/Entity/EntityStateType.h"
#include "game/Gll/Entity/Hero/HeroPlane.h"
#include "game/Gll/GameMaster/Placer/PlacementType.h"
#include "game/Gll/GameMaster/Placer/Placer.h"
#include "game/Global/GlobalProperties.h"
#include "game/Scene/Game/Survival/SurvivalSc.h"

namespace Vx {

// The cast gives null for a scene of another type. LeaveLevel and the game-over step check for
// that, but the coin calls of the wave rules do not, hence the need for a SurvivalSc.
SurvivalMode::SurvivalMode(BaseGameSc* baseGameSc, ScoreRule scoreRule)
    : _baseGameSc(baseGameSc),
      _baseGameSurvivalSc(dynamic_cast<SurvivalSc*>(baseGameSc)),
      _scoreRule(scoreRule),
      _tweenNextWaveSc(MakeTimer()) {}

// With no target the tween changes nothing on screen and serves as a stopwatch. Its second is a
// placeholder, since ArmTimer sets the real length.
std::shared_ptr<display::Tween> SurvivalMode::MakeTimer() {
    return std::make_shared<display::Tween>(nullptr, 1.0, "linear");
}

void SurvivalMode::Start() {
    const auto& profile = GlobalProperties::player->playerSavData;
    // Stands in for a profile without an inventory. It has to be a named local because `items` may
    // refer to it in all the calls below.
    const std::vector<InventoryItem> none;
    const auto& items = profile.vecInventoryItemn ? *profile.vecInventoryItemn : none;
    const auto& shop = GlobalProperties::bll->dicoDataSet().dicoConfConfigShop;
    _nbBonusAttackBuyed = HlpInvotory::CountShopItemType(items, ShopItemType::BonusAttack);
    _bonusAttackTypeEquipedList =
        HlpInvotory::GetBonusTypeEquipedList(items, ShopItemType::BonusAttack, shop);
    _nbBonusDefenseBuyed = HlpInvotory::CountShopItemType(items, ShopItemType::BonusDefense);
    _bonusDefenseTypeEquipedList =
        HlpInvotory::GetBonusTypeEquipedList(items, ShopItemType::BonusDefense, shop);

    _nbWaveTot = 0;
    _frameWaitGameOver = 0;
    ArmTimer(_tweenNextWaveSc, 1, [this] { CreateNewWave(); });
    StartExtraTimers();
    _level = 0;
    _baseGameSc->setWorldForceTweened(0, 0);

    _nbMissileRed01 = _nbMissileRed02 = _nbMissileYellow01 = _nbMissileYellow02 = 0;
    _nbMissileBlack01 = _nbMissileBlack02 = _nbMine = _nbMissileChain = 0;
    _nbBonusAttackToPlace = _nbBonusDefenseToPlace = 0;
    _entityTypeBonusAttackToPlace.clear();
    _entityTypeBonusDefenseToPlace.clear();
    _nbWaveCurrentLevel = 0;
    _rafaleStep = false;
    // A level's own counts are unknown to this class, and a Start on an object already played must
    // clear them too.
    ResetLevelState();
}

// The index is raised before the rules run, so the first wave has index 1, while a level entered
// later begins at 0, set by LeaveLevel within the same call. PlaceBonus comes after the rules and
// sees the new level and index; the delay is read last because the rules set it.
void SurvivalMode::CreateNewWave() {
    ++_nbWaveTot;
    ++_nbWaveCurrentLevel;
    CreateWaveLevels();
    PlaceBonus();
    ArmTimer(_tweenNextWaveSc, _delayNextWave, [this] { CreateNewWave(); });
}

void SurvivalMode::Update() {
    SceneCounter& counter = _baseGameSc->currentSceneCounter;
    if (counter.NbWave != _nbWaveTot) counter.NbWave = _nbWaveTot;
    if (_baseGameSc->_plane->life() == 0) OnPlaneDeadFrame();
}

// Runs once per frame while the life is 0. The equality tests make each step happen once per
// death; past the 60th frame the count goes on without effect.
void SurvivalMode::OnPlaneDeadFrame() {
    ++_frameWaitGameOver;
    if (_frameWaitGameOver == 1) {
        // The clock stops before the score is worked out, so the wait for the game-over screen
        // adds no time.
        _baseGameSc->counterTime.Pause();
        StopTimer(_tweenNextWaveSc);
        PauseExtraTimers();
        ComputeScore(*_baseGameSc);
    }
    if (_frameWaitGameOver == kFramesToGameOver) {
        if (_baseGameSurvivalSc) _baseGameSurvivalSc->levelWaveChangedTrace(99);
        _baseGameSc->ucGameOver->Appears();
    }
}

// The plane must have its life back before the next Update, which would otherwise count frame 1 of
// a new death and score again.
void SurvivalMode::Continu() {
    _frameWaitGameOver = 0;
    ResumeTimer(_tweenNextWaveSc);
    ResumeExtraTimers();
}

// Every part is assigned, not added, so a second death after a continue replaces the earlier score
// with one for the whole game.
void SurvivalMode::ComputeScore(BaseGameSc& baseGameSc) {
    SceneCounter& c = baseGameSc.currentSceneCounter;
    const Ludora::FrameTimer& clock = baseGameSc.counterTime;
    c.TimePlayed = static_cast<std::int32_t>(clock.elapsedMilliseconds());
    // A minute weighs 100, not 60: 2 minutes and 5 seconds give 205. With the factor 7/5 that is
    // (1435 + 4) / 5 = 287; adding the denominator less one makes the whole-number division round
    // up.
    const long long x = clock.seconds() + 100LL * clock.minutes();
    const long long numerator = x * _scoreRule.timeNumerator;
    c.Score_TimePlayed =
        static_cast<std::int32_t>((numerator + _scoreRule.timeDenominator - 1) / _scoreRule.timeDenominator);
    c.Score_NbMissileAvoided = c.NbMissileAvoided * _scoreRule.perMissileAvoided;
    c.Score_NbMissileKilled = c.NbMissileKilled * _scoreRule.perMissileKilled;
    c.Score_CurrentSceneScore = c.Score_TimePlayed + c.Score_NbMissileAvoided + c.Score_NbMissileKilled;
    // LeaveLevel only counts upwards, so the current level is also the highest reached.
    c.LevelWaveMax = _level;
    if (baseGameSc.sceneContext().gamePartyContext)
        GlobalProperties::player->SetGameScore(c, *baseGameSc.sceneContext().gamePartyContext);
}

// A scene without the pool gets none of this enemy, and the rest of the wave goes on.
void SurvivalMode::PlaceEnemies(const std::shared_ptr<Ludora::Pool>& pool, std::string_view entityType,
                                int count, int placementType) const {
    if (pool) Placer::Place(*pool, entityType, count, placementType, EntityStateType::WaitToAppears);
}

int SurvivalMode::DrawSide(int first, int second) {
    return Ludora::LuMath::RandomRangeInt(1, 2) == 2 ? first : second;
}

// The trace needs the old number, so it comes before the increment. The total wave count is left
// alone, which lets the even and odd turns of the bonuses run on across levels. A rule must return
// right after this call, or it would place its own enemies at index 0.
void SurvivalMode::LeaveLevel() {
    if (_baseGameSurvivalSc) _baseGameSurvivalSc->levelWaveChangedTrace(_level);
    ++_level;
    _nbWaveCurrentLevel = 0;
}

std::string SurvivalMode::PlaceBonusOf(const std::vector<std::string>& equiped, int size) const {
    // Must come before the draw, whose upper bound would be -1 for an empty list.
    if (equiped.empty()) return {};
    const int last = static_cast<int>(equiped.size()) - 1;
    const std::string& type = equiped[static_cast<std::size_t>(Ludora::LuMath::RandomRangeInt(0, last))];
    Placer::Place(*_baseGameSc->_poolCollectable, type, size, PlacementType::InScreen_Random,
                  EntityStateType::Init);
    return type;
}

void SurvivalMode::ArmTimer(const std::shared_ptr<display::Tween>& timer, double seconds,
                            std::function<void()> onEnd) const {
    timer->reset(nullptr, seconds, "linear");
    timer->onComplete = std::move(onEnd);
    _baseGameSc->_gpuJuglerEnnemies->add(timer);
}

void SurvivalMode::StopTimer(const std::shared_ptr<display::Tween>& timer) const {
    _baseGameSc->_gpuJuglerEnnemies->remove(timer.get());
}

// Adding without a reset is what keeps the handler and the time already run; ArmTimer would begin
// the whole delay again.
void SurvivalMode::ResumeTimer(const std::shared_ptr<display::Tween>& timer) const {
    _baseGameSc->_gpuJuglerEnnemies->add(timer);
}

}  // namespace Vx
