#pragma once
// The planes, a row per "Plane" record of the shop data set in the data set's order, with the
// plane type's hearts (life data set) and speed and turn steps (movement data set).
#include "framework/Core/Asset/IPackAssets.h"
#include "game/Com/Ui/Uca/Shop/ShopListBase.h"
#include "game/Com/Ui/Uca/Shop/UcShopItemPlane.h"

namespace Vx {

struct DicoDataSet;

class ListPlane : public ShopListBase<UcShopItemPlane> {
  public:
    // Nothing is owned; the pack outlives the list. Pictures from atlas "Planes". A plane whose
    // type has no life or movement record gets no row (logged).
    ListPlane(double width, double height, const DicoDataSet* dataSets, Ludora::IPackAssets* asset);

    // Every plane row brought in line with the inventory and the balance, in list order.
    void refreshList();
};

}  // namespace Vx
