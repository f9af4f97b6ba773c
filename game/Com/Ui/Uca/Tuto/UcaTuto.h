#pragma once
// The tutorial panel: six illustrated steps of the "Tuto" armature on a band across the screen,
// paged by red arrows at the band's ends (or a tap on the band, which goes forward). The last step
// adds a round play button that closes the panel; there is no other way out. Whoever waits for
// the game to start listens to its "ON_DISSAPEAR_COMPLETE".
#include <any>
#include <memory>

#include "framework/Core/Asset/IPackAssets.h"
#include "game/Com/Ui/ControlBase/ButtonIco.h"
#include "game/Com/Ui/ControlBase/ButtonTexture.h"
#include "game/Com/Ui/Uca/UcaVx.h"
#include "platform/skeleton/Armature.h"

namespace Vx {

class UcaTuto : public UcaVx {
  public:
    static constexpr int kFirstStep = 1;
    static constexpr int kLastStep = 6;
    static constexpr std::uint32_t kArrowColor = 0xF2001F;

    // Nothing is owned; the pack outlives the panel. The builder adds the panel to the layer.
    UcaTuto(Ludora::LuScene* scene, Ludora::IPackAssets* asset, display::Sprite* layoutUi);

    // Back to step 1, then the panel slides in.
    void Appears(std::any data = {}) override;

    // What the panel shows, for whoever looks at it.
    int tutoIndex() const { return _tutoIndex; }
    const std::shared_ptr<ButtonTexture>& previousButton() const { return _btPrevious; }
    const std::shared_ptr<ButtonTexture>& nextButton() const { return _btNext; }
    const std::shared_ptr<ButtonIco>& playButton() const { return _btPlay; }
    const std::shared_ptr<skeleton::Armature>& tuto() const { return _skTuto; }

  private:
    void ShowStep();
    void Next();
    void OnNext();
    void OnPrevious();
    void OnPlay();
    void OnBandTouch(display::Event& e);

    Ludora::IPackAssets* _asset;
    int _tutoIndex = kFirstStep;
    std::shared_ptr<Ludora::LuSprite> _band;
    std::shared_ptr<skeleton::Armature> _skTuto;
    std::shared_ptr<ButtonTexture> _btPrevious;
    std::shared_ptr<ButtonTexture> _btNext;
    std::shared_ptr<ButtonIco> _btPlay;
};

}  // namespace Vx
