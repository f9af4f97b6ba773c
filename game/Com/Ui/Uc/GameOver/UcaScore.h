#pragma once
// The score block of the game-over screen: "Score :", "Best :" and "Global :" over a light band
// that holds the game's score, the level's best, the sum of the level bests and how the score was
// made (time, missiles avoided, missiles destroyed), with the gift bar standing in the middle. The
// values are written at each Appears from the current game scene and the profile.
//
// 800 × kHeight; it slides up from below the screen to its middle.
#include <memory>

#include "framework/Core/Asset/IPackAssets.h"
#include "framework/Extension/Uc/LuUcA.h"
#include "game/Com/Ui/Uc/GameOver/UcGiftBar.h"
#include "platform/display/Image.h"
#include "platform/display/TextField.h"

namespace Vx {

class BaseGameSc;

class UcaScore : public Ludora::LuUcA {
  public:
    static constexpr double kHeight = 158;
    static constexpr double kAppearDelay = 0.2;

    // The scene and the pack outlive the block. Built hidden.
    UcaScore(Ludora::LuScene* scene, Ludora::IPackAssets* asset);

    void Appears(std::any data = {}) override;
    // The base, then the gift bar back to the stored progress.
    void Dissapears(std::any data = {}) override;

    UcGiftBar& ucGiftBar() const { return *_ucGiftBar; }

    std::shared_ptr<display::TextField> tfScoreValue, tfBestValue, tfGlobalValue;
    std::shared_ptr<display::TextField> tfTime, tfMissilesAvoided, tfMissilesKilled;
    std::shared_ptr<display::Image> imTime, imMissilesAvoided, imMissilesKilled;
    // The scene whose game the block shows, taken at each Appears; not owned.
    BaseGameSc* baseGameSc = nullptr;

  private:
    void BuildTopRow();
    void BuildValues();
    void BuildBreakdown(Ludora::IPackAssets& asset);
    void Fill();

    std::shared_ptr<UcGiftBar> _ucGiftBar;
};

}  // namespace Vx
