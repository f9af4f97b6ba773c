/*
 * Animates the player's progress towards the next gift and hands out the reward at the end of a
 * chain of tweens. refreshAnim updates the statistics, then starts the bar and the count; the end
 * of the bar leads to onBarFilled, which tests the level and, if it was raised, starts the timer
 * that leads to openGift. The flag _giftPending marks the time between the last two, when the
 * reward is owed but not yet shown. Either openGift or End clears it, so one reward isn't handled
 * by both. The stored progress comes from the global player, so that player and Bll must exist
 * before the bar is built.
 */
#include "game/Com/Ui/Uc/GameOver/UcGiftBar.h"

#include <numbers>
#include <string>

#include "framework/Core/LuScene.h"
#include "framework/Debug/LuLogger.h"
#include "game/Bll/Bll.h"
#include "game/Bll/Model/Player/Player.h"
#include "game/Com/Ui/ControlTheme/CssColor.h"
#include "game/Com/Ui/ControlTheme/ThemeTextures.h"
#include "game/Com/Ui/Uc/GameOver/GameOverText.h"
#include "game/Com/Ui/Uca/Gift/UcaGift.h"
#include "game/Com/Ui/Uca/Option/MenuPanel.h"
#include "game/Gll/ObjUtil/SceneList.h"
#include "game/Global/GlobalProperties.h"
#include "game/Scene/_Base/BaseGameSc.h"

namespace Vx {
namespace {
constexpr std::string_view kCountProperty = "currentLevelMissileCount";
constexpr double kIconCentreY = 20;  // the icon overlaps the bar's top end
constexpr double kBarTop = 34;
constexpr double kLineHeight = 18;
constexpr double kCountHalfWidth = 44;  // each side of the separator
constexpr double kSeparatorWidth = 10;

PlayerSavData_1_3_0_0& profile() {
    return GlobalProperties::player->playerSavData;
}

std::int32_t giftLevel() {
    return static_cast<std::int32_t>(profile().level);
}

std::int32_t threshold() {
    return GlobalProperties::bll->GetMissileNumberForNextGiftLevel(giftLevel());
}

int storedProgress() {
    return static_cast<int>(profile().nbMissilesObtainToLevelUp);
}
}  // namespace

UcGiftBar::UcGiftBar(Ludora::LuScene* scene, Ludora::IPackAssets* asset)
    : UcInGameElement(scene), _asset(asset) {
    const auto uiCom = asset->GetTextureAtlas("UiCom");
    _blackGift = requireTexture(*uiCom, "Ico_BlackGift");
    _redGift = requireTexture(*uiCom, "Ico_RedGift");

    _progressBar = std::make_shared<ProgressBar2Quad>(1, CssColor::Black, 1, CssColor::Red, kBarThickness,
                                                      kBarLength, 1);
    // A quarter turn anticlockwise: the fill grows from the bottom end upwards.
    _progressBar->setRotation(-std::numbers::pi / 2);
    // The turned bar runs upwards from its position, so that point is its bottom left corner: x =
    // -3 for a thickness of 6, y = 34 + 86 = 120. The bar then covers y from 120 up to 34, centred
    // on x = 0.
    _progressBar->setPosition(-kBarThickness / 2, kBarTop + kBarLength);
    addChild(_progressBar);

    _imageMiniGift = std::make_shared<display::Image>(_blackGift);
    // The image is centred on its sprite's origin, so scaling the sprite in onBarFilled makes the
    // icon grow about its middle instead of drifting to one side.
    _imageMiniGift->setPosition(-_imageMiniGift->quadWidth() / 2, -_imageMiniGift->quadHeight() / 2);
    _spriteMiniGift = std::make_shared<display::Sprite>();
    _spriteMiniGift->addChild(_imageMiniGift);
    _spriteMiniGift->setPosition(0, kIconCentreY);
    addChild(_spriteMiniGift);

    const double labelY = kBarTop + kBarLength + 2;
    _labelMissiles = MakeGameOverText(2 * kCountHalfWidth, kLineHeight, "Missiles", "OpenSansRegular", 13,
                                      CssColor::Black);
    _labelMissiles->setPosition(-kCountHalfWidth, labelY);
    const double countY = labelY + kLineHeight;
    // The three boxes of the count line meet without overlap: the count from -44 to -5, the
    // separator from -5 to 5, the threshold from 5 to 44. Right and left alignment keep both
    // numbers against the separator however many digits they have.
    _textFieldMissileCount = MakeGameOverText(kCountHalfWidth - kSeparatorWidth / 2, kLineHeight, "0",
                                              "OpenSansRegular", 15, CssColor::Black, display::HAlign::Right);
    _textFieldMissileCount->setPosition(-kCountHalfWidth, countY);
    _textFieldSeparator =
        MakeGameOverText(kSeparatorWidth, kLineHeight, "/", "OpenSansRegular", 15, CssColor::Black);
    _textFieldSeparator->setPosition(-kSeparatorWidth / 2, countY);
    _textFieldMissileNextGift =
        MakeGameOverText(kCountHalfWidth - kSeparatorWidth / 2, kLineHeight, "0", "OpenSansRegular", 15,
                         CssColor::Black, display::HAlign::Left);
    _textFieldMissileNextGift->setPosition(kSeparatorWidth / 2, countY);
    for (const auto& text :
         {_labelMissiles, _textFieldMissileCount, _textFieldSeparator, _textFieldMissileNextGift})
        addChild(text);

    // The tweens are made once without a target and reset before each run, which gives them their
    // target and end value.
    _tweenRefreshBar = std::make_shared<display::Tween>(nullptr, kBarSeconds);
    _tweenRefreshText = std::make_shared<display::Tween>(nullptr, kCountSeconds);
    _tweenGiftImageScale = std::make_shared<display::Tween>(nullptr, kIconSeconds);
    _tweenDelayRefresh = std::make_shared<display::Tween>(nullptr, kDelaySeconds);
    _tweenGiftAppears = std::make_shared<display::Tween>(nullptr, kGiftDelaySeconds);
    refresh();
}

display::Juggler& UcGiftBar::sceneClock() {
    return parentLuScene()->defaultJuggler();
}

void UcGiftBar::setCurrentLevelMissileCount(int value) {
    _currentLevelMissileCount = value;
    _textFieldMissileCount->setText(std::to_string(value));
}

// Also runs after a gift has been opened, and then undoes what onBarFilled did to the icon: black
// texture and scale 1. Threshold and progress are read anew, so they belong to the level just
// reached.
void UcGiftBar::refresh() {
    _imageMiniGift->setTexture(_blackGift);
    setCurrentLevelMissileCount(storedProgress());
    const std::int32_t next = threshold();
    _progressBar->setMaxValue(next);
    _textFieldMissileNextGift->setText(std::to_string(next));
    _progressBar->setValue(storedProgress());
    _spriteMiniGift->setScale(1);
}

// The statistics must be updated first, since the progress and threshold read below are taken from
// the profile afterwards. A call adds the current game to them, so it belongs once to each
// finished game.
void UcGiftBar::refreshAnim() {
    BaseGameSc* scene = GlobalProperties::currentBaseGameSc;
    // A game-world scene without a party (the home screen) has no statistics to add to.
    if (scene && scene->sceneContext().gamePartyContext)
        GlobalProperties::player->updateLevelData(scene->currentSceneCounter,
                                                  *scene->sceneContext().gamePartyContext);
    showMissileGiftCounter();
    _imageMiniGift->setTexture(_blackGift);
    const std::int32_t next = threshold();
    _progressBar->setMaxValue(next);

    const int progress = storedProgress();
    // Past the threshold the bar stops at full while the count shows the real number: progress 130
    // of 100 fills the bar to 100 and counts to 130. Exactly 100 of 100 is no overflow, so the
    // rise sound can still play.
    const bool overflows = progress > next;
    const double target = overflows ? next : progress;
    if (!overflows && target > _progressBar->value()) PlayInterfaceSound(*_asset, "Pb_Up_Mp3_Sfx");
    _tweenRefreshBar->reset(_progressBar.get(), kBarSeconds, "linear").animate("value", target);
    _tweenRefreshBar->onComplete = [this] { onBarFilled(); };

    _tweenRefreshText->reset(this, kCountSeconds, "linear").animate(std::string(kCountProperty), progress);
    // The count runs 0.05 s longer than the bar, so the level test may start while the number is
    // still moving. It has ended well before openGift calls refresh, 0.6 s after the bar.
    sceneClock().add(_tweenRefreshText);
    sceneClock().add(_tweenRefreshBar);
}

void UcGiftBar::onBarFilled() {
    // The test may change the stored level, so it runs once per fill, and everything below relies
    // on its having returned true.
    if (!GlobalProperties::player->evaluateNewLevel()) return;
    _tweenGiftImageScale->reset(_spriteMiniGift.get(), kIconSeconds, "easeOutBack").scaleTo(kIconGrowth);
    sceneClock().add(_tweenGiftImageScale);
    PlayInterfaceSound(*_asset, InterfaceSound::Buy);
    _imageMiniGift->setTexture(_redGift);
    _tweenGiftAppears->reset(nullptr, kGiftDelaySeconds);
    _tweenGiftAppears->onComplete = [this] { openGift(); };
    sceneClock().add(_tweenGiftAppears);
    _giftPending = true;
    // From here until openGift the scene's end reaches End, which pays the reward if the timer
    // never fires.
    JoinSceneList(parentLuScene(), this);
}

// Valid only after evaluateNewLevel has succeeded: if the level went from 3 to 4, the reward is
// the one for level 3.
Reward UcGiftBar::LevelPassedReward() {
    // The level is raised already.
    return GlobalProperties::bll->GetRewardCoin(giftLevel() - 1);
}

void UcGiftBar::openGift() {
    // Cleared before the panel opens, so a scene that ends from now on does not make End pay the
    // same reward again.
    _giftPending = false;
    LeaveSceneList(parentLuScene(), this);
    const Reward reward = LevelPassedReward();
    if (BaseGameSc* scene = GlobalProperties::currentBaseGameSc; scene && scene->ucGift)
        scene->luUcaManagerOneOfAllVisible.doApparition(*scene->ucGift, reward);
    refresh();
}

void UcGiftBar::End() {
    if (!_giftPending) return;
    // Cleared before paying, so a second End adds nothing. The coins are added before the save, so
    // that the file includes them, and a failed write is logged without stopping the scene's end.
    _giftPending = false;
    GlobalProperties::player->AddCoins(LevelPassedReward().nbReward, false);
    try {
        GlobalProperties::bll->SavPlayerdata_Local();
    } catch (const std::exception& e) {
        Ludora::LuLogger::LogError(std::string("End : ") + e.what(), nullptr, "UcGiftBar");
    }
}

void UcGiftBar::refreshAnimDelay() {
    // The reset starts the wait from zero, so a second call before the delay is over postpones the
    // refresh.
    _tweenDelayRefresh->reset(nullptr, kDelaySeconds);
    _tweenDelayRefresh->onComplete = [this] { refreshAnim(); };
    sceneClock().add(_tweenDelayRefresh);
}

void UcGiftBar::hideMissileGiftCounter() {
    setCounterVisible(false);
}

void UcGiftBar::showMissileGiftCounter() {
    setCounterVisible(true);
}

void UcGiftBar::setCounterVisible(bool on) {
    for (const auto& text :
         {_labelMissiles, _textFieldMissileCount, _textFieldSeparator, _textFieldMissileNextGift})
        text->setVisible(on);
}

bool UcGiftBar::getTweenProperty(std::string_view name, double& out) const {
    // The comma makes the result true whatever the count is; a count of 0 must not read as an
    // unknown property. Other names go to the base.
    if (name == kCountProperty) return out = _currentLevelMissileCount, true;
    return UcInGameElement::getTweenProperty(name, out);
}

bool UcGiftBar::setTweenProperty(std::string_view name, double value) {
    // The cast drops the fraction, so a tween value of 12.9 still shows 12.
    if (name == kCountProperty) return setCurrentLevelMissileCount(static_cast<int>(value)), true;
    return UcInGameElement::setTweenProperty(name, value);
}

}  // namespace Vx
