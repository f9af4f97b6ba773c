#pragma once
// The game-over screen: over its white veil the title drops in, the score block with the gift bar
// slides up to the middle, then the continue offer; once the offer has left without a continue
// (or at once at the second game over of a continued game) the gift bar runs and the button row
// comes in where the offer stood. While it is up the banner shows and the ambience plays at half
// its saved volume. The panel only times itself and its veil; the blocks move by their own tweens.
#include <memory>

#include "framework/Core/Asset/IPackAssets.h"
#include "game/Com/Ui/Uc/GameOver/UcaBottomButton.h"
#include "game/Com/Ui/Uc/GameOver/UcaContinu.h"
#include "game/Com/Ui/Uc/GameOver/UcaScore.h"
#include "game/Com/Ui/Uca/UcaVx.h"

namespace Vx {

// "GAME OVER !!!" across the top of the screen; it drops in from above.
class UcaGmLabel : public Ludora::LuUcA {
  public:
    explicit UcaGmLabel(Ludora::LuScene* scene);
};

class UcGameOver : public UcaVx {
  public:
    static constexpr double kRowDelayAfterOffer = 0.25;
    static constexpr double kRowDelaySecondGameOver = 0.6;

    // Nothing is owned: the scene, the layer and the pack outlive the panel. The builder adds the
    // panel to the layer. Ends hidden, with its veil.
    UcGameOver(Ludora::LuScene* scene, display::Sprite* layoutUi, Ludora::IPackAssets* asset);

    void Appears(std::any data = {}) override;
    // The full ambience again; the title and the score block leave with the panel.
    void Dissapears(std::any data = {}) override;

    std::shared_ptr<UcaGmLabel> ucaGmLabel;
    std::shared_ptr<UcaScore> ucaScore;
    std::shared_ptr<UcaContinu> ucaContinu;
    std::shared_ptr<UcaBottomButton> ucaBottomButton;

  protected:
    // The next interstitial is asked for, then the base.
    void Appears_OnComplete(std::any data = {}) override;

  private:
    void OnOfferGone();
    void SetAmbienceVolume(double factor);

    Ludora::IPackAssets* _packAsset;
};

}  // namespace Vx
