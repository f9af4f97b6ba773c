#pragma once
// The bonus items of one kind ("Attack", "Defense" or "PowerUp"), a row per shop record of that
// kind in the data set's order, each starting in the state of the profile's inventory.
#include <string>

#include "framework/Core/Asset/IPackAssets.h"
#include "game/Com/Ui/Uca/Shop/ShopListBase.h"
#include "game/Com/Ui/Uca/Shop/UcShopItemNormal.h"

namespace Vx {

struct DicoDataSet;

class ListShopItemNormal : public ShopListBase<UcShopItemNormal> {
  public:
    // Nothing is owned; the pack outlives the list. Pictures from atlas "CollectableBig".
    ListShopItemNormal(double width, double height, const DicoDataSet* dataSets, Ludora::IPackAssets* asset,
                       std::string shopItemType);

    const std::string& shopItemType() const { return _shopItemType; }

  private:
    std::string _shopItemType;
};

}  // namespace Vx
