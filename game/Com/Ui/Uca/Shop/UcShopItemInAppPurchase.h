#pragma once
// A coin-pack row: the pack's picture, name and coin amount text, the price tag and a state button
// that always shows the locked button. Nothing is sold through it: its buttons only play a sound.
#include <cstdint>
#include <memory>
#include <string>

#include "framework/Core/Asset/IPackAssets.h"
#include "game/Com/Ui/ControlBase/ButtonMultiState.h"
#include "platform/display/DisplayObjectContainer.h"

namespace Vx {

class UcShopItemInAppPurchase : public display::DisplayObjectContainer {
  public:
    // `reward` and `price` are not shown; the tag shows 0. `asset` outlives the row.
    UcShopItemInAppPurchase(std::int32_t idInAppPurchase, display::TexturePtr picture, std::string name,
                            std::string description, std::int32_t reward, double price, std::string currency,
                            Ludora::IPackAssets* asset);

    ButtonMultiState& buttonMultiState() { return *_buttonMultiState; }

  private:
    void OnTap(int index);

    std::shared_ptr<ButtonMultiState> _buttonMultiState;
    std::int32_t _price = 0;
    std::string _currency;
    Ludora::IPackAssets* _asset;
};

}  // namespace Vx
