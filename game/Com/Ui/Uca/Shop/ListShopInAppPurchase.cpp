/*
 * Makes one row for each coin pack record, unfiltered, with its picture, texts, reward and price.
 */
#include "game/Com/Ui/Uca/Shop/ListShopInAppPurchase.h"

#include "game/Bll/Bll.h"
#include "game/Com/Ui/ControlTheme/ThemeTextures.h"

namespace Vx {
namespace {
// No currency is known without a store.
constexpr const char* kCurrency = "?";
}  // namespace

ListShopInAppPurchase::ListShopInAppPurchase(double width, double height, const DicoDataSet* dataSets,
                                             Ludora::IPackAssets* asset)
    : ShopListBase(width, height) {
    const auto pictures = asset->GetTextureAtlas("UiInAppPurchase");
    // The records are read only here, so a later change to the data set does not reach the rows.
    // Each row is given the placeholder currency next to the record's own price.
    for (const auto& [key, pack] : dataSets->dicoConfDsConfigInAppPurchase)
        AddRow(std::make_shared<UcShopItemInAppPurchase>(
            pack.idInAppPurchase, requireTexture(*pictures, pack.refTexture), pack.name,
            pack.rewardDesciption, pack.reward, pack.price, kCurrency, asset));
}

}  // namespace Vx
