#pragma once
// A row of a bonus list: picture, name, description, price and the state button. Buying takes the
// price and equips the item at once; the equipped button unequips it and the equip button equips
// it again. Any number of bonus items may be equipped; nothing is ever sold.
#include "game/Com/Ui/Uca/Shop/UcShopItemStateBase.h"

namespace Vx {

class UcShopItemNormal : public UcShopItemStateBase {
  public:
    // `state`: the inventory entry's state, or "Buyable" when the profile owns no entry.
    UcShopItemNormal(std::string name, std::string description, display::TexturePtr picture,
                     std::int32_t price, Ludora::IPackAssets* asset, std::string state,
                     std::int32_t idShopItem, std::string shopItemType);

  protected:
    void OnTap(int index) override;
};

}  // namespace Vx
