#pragma once
// The coin packs of the in-app offers data set, a row per record in the data set's order. The shop
// builds it, but no tab shows it.
#include "framework/Core/Asset/IPackAssets.h"
#include "game/Com/Ui/Uca/Shop/ShopListBase.h"
#include "game/Com/Ui/Uca/Shop/UcShopItemInAppPurchase.h"

namespace Vx {

struct DicoDataSet;

class ListShopInAppPurchase : public ShopListBase<UcShopItemInAppPurchase> {
  public:
    // Nothing is owned; the pack outlives the list. Pictures from atlas "UiInAppPurchase".
    ListShopInAppPurchase(double width, double height, const DicoDataSet* dataSets,
                          Ludora::IPackAssets* asset);
};

}  // namespace Vx
