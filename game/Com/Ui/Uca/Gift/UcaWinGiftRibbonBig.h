#pragma once
// The gift's "Win" ribbon: "Win", the amount and the reward's icon on the three-slice ribbon
// "Gift_Ribbon", which stretches to its content; the whole is centred on the component's origin
// and pops out of it (scale 0 hidden, 1 shown). Starts hidden.
#include <cstdint>
#include <memory>

#include "framework/Core/Asset/IPackAssets.h"
#include "framework/Extension/Uc/LuUcA.h"
#include "platform/display/Image.h"
#include "platform/display/TextField.h"
#include "platform/ui/SliceImages.h"

namespace Vx {

class UcaWinGiftRibbonBig : public Ludora::LuUcA {
  public:
    // Caps of "Gift_Ribbon": 40 units each side of a 16-unit middle that stretches.
    static constexpr double kCapWidth = 40;
    static constexpr double kMiddleWidth = 16;

    // Nothing is owned; the pack outlives the ribbon.
    UcaWinGiftRibbonBig(Ludora::LuScene* scene, display::TexturePtr rewardTexture, std::uint32_t amount,
                        Ludora::IPackAssets* asset);

    // New amount and icon; the ribbon is laid out and centred again.
    void refresh(display::TexturePtr texture, std::uint32_t amount);

    const std::shared_ptr<display::TextField>& tfAmount() const { return _tfAmount; }
    const std::shared_ptr<display::Image>& imReward() const { return _imReward; }
    const std::shared_ptr<ui::ThreeSliceImage>& ribbon() const { return _ribbon; }

  private:
    void Layout();

    std::shared_ptr<display::Sprite> _content;
    std::shared_ptr<ui::ThreeSliceImage> _ribbon;
    std::shared_ptr<display::TextField> _tfWin;
    std::shared_ptr<display::TextField> _tfAmount;
    std::shared_ptr<display::Image> _imReward;
};

}  // namespace Vx
