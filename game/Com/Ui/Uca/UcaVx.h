#pragma once
// The base of the game's modal panels: an animated component with a white veil over the screen
// behind it, which comes and goes with the panel, and "easeOut" transitions for both. The veil lies
// in the panel's parent directly below the panel once the panel first reaches the stage; it only
// washes what lies below and takes no touches.
//
// A display object cannot add itself to a layer from its constructor: whoever builds a panel adds
// it to its layer.
#include <memory>

#include "framework/Extension/Uc/LuUcA.h"
#include "framework/Extension/Uc/LuUcAOverlay.h"

namespace Vx {

class UcaVx : public Ludora::LuUcA {
  public:
    static constexpr std::uint32_t kVeilColor = 0xFFFFFF;
    static constexpr double kVeilAlpha = 0.3;

    explicit UcaVx(Ludora::LuScene* scene);

    // Each acts on the panel, then on the veil; the data reaches overrides but not the base.
    void SetHideProperties() override;
    void SetDiplayProperties() override;
    void Appears(std::any data = {}) override;
    void Dissapears(std::any data = {}) override;

    const std::shared_ptr<Ludora::LuUcAOverlay>& luUcAOverlay() const { return _luUcAOverlay; }

  private:
    void OnFirstAddedToStage();

    std::shared_ptr<Ludora::LuUcAOverlay> _luUcAOverlay;
    runtime::ListenerId _addedListener = 0;
};

}  // namespace Vx
