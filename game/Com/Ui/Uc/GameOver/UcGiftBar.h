#pragma once
// The gift bar of the game-over screen: the gift icon over an upright bar that fills from its bottom
// end, the label "Missiles" and the count line "progress / threshold" under it. At a game over it
// adds the game to the level statistics, fills towards the new progress and, when the threshold of
// the gift level is reached, raises the level and opens the gift panel with the level's reward.
//
// Its origin is the middle of its top edge. Every tween runs on its scene's animation clock.
//
// The gift panel opens 0.6 s after the level is raised; a scene that ends in between (Home, the
// application closing) would drop that timer with its clock. For that window the bar joins its
// scene's managed objects, and its End credits the reward and saves the profile.
#include <memory>

#include "framework/Core/Asset/IPackAssets.h"
#include "game/Com/Ui/ControlBaseExt/ProgressBar2Quad.h"
#include "game/Com/Ui/Uc/InGame/UcInGameElement.h"
#include "game/Com/Ui/Uca/Gift/Reward.h"
#include "platform/display/Image.h"
#include "platform/display/Juggler.h"
#include "platform/display/TextField.h"
#include "platform/display/Tween.h"

namespace Vx {

// A scene sprite with empty lifecycle steps, like the HUD's displays, and untouchable as they are.
class UcGiftBar : public UcInGameElement {
  public:
    static constexpr double kBarLength = 86, kBarThickness = 6;
    static constexpr double kIconGrowth = 1.3;
    // Seconds of the scene's animation clock.
    static constexpr double kBarSeconds = 0.15, kCountSeconds = 0.2, kIconSeconds = 0.4;
    static constexpr double kDelaySeconds = 0.4, kGiftDelaySeconds = 0.6;

    // The scene and the pack outlive the bar. Shows the stored state.
    UcGiftBar(Ludora::LuScene* scene, Ludora::IPackAssets* asset);

    // The stored gift level and progress, without animation.
    void refresh();
    // The game over: statistics, fill, count, and the level test when the fill ends.
    void refreshAnim();
    // refreshAnim after 0.4 s.
    void refreshAnimDelay();
    // The count line and the label go; the bar and the icon stay.
    void hideMissileGiftCounter();

    // The progress shown; the setter writes the number, so a tween counts in whole numbers.
    int currentLevelMissileCount() const { return _currentLevelMissileCount; }
    void setCurrentLevelMissileCount(int value);

    const display::Image& imageMiniGift() const { return *_imageMiniGift; }
    const display::Sprite& spriteMiniGift() const { return *_spriteMiniGift; }
    const ProgressBar2Quad& progressBar() const { return *_progressBar; }
    const display::TextField& textFieldMissileCount() const { return *_textFieldMissileCount; }
    const display::TextField& textFieldSeparator() const { return *_textFieldSeparator; }
    const display::TextField& textFieldMissileNextGift() const { return *_textFieldMissileNextGift; }
    const display::TextField& labelMissiles() const { return *_labelMissiles; }
    bool showsRedGift() const { return _imageMiniGift->texture() == _redGift; }

    // Pays a reward whose panel has not opened yet.
    void End() override;

    bool getTweenProperty(std::string_view name, double& out) const override;
    bool setTweenProperty(std::string_view name, double value) override;

  private:
    void showMissileGiftCounter();
    void setCounterVisible(bool on);
    void onBarFilled();
    void openGift();
    display::Juggler& sceneClock();
    static Reward LevelPassedReward();

    Ludora::IPackAssets* _asset;
    display::TexturePtr _blackGift, _redGift;
    std::shared_ptr<display::Image> _imageMiniGift;
    std::shared_ptr<display::Sprite> _spriteMiniGift;
    std::shared_ptr<ProgressBar2Quad> _progressBar;
    std::shared_ptr<display::TextField> _labelMissiles, _textFieldMissileCount, _textFieldSeparator,
        _textFieldMissileNextGift;
    int _currentLevelMissileCount = 0;
    bool _giftPending = false;
    std::shared_ptr<display::Tween> _tweenRefreshBar, _tweenRefreshText, _tweenGiftImageScale,
        _tweenDelayRefresh, _tweenGiftAppears;
};

}  // namespace Vx
