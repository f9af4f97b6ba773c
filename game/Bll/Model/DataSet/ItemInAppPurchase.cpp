/*
 * Exposes the seven members of a coin pack as a constant field table, so that generic mapping code
 * can reach them by name.
 */
#include "game/Bll/Model/DataSet/ItemInAppPurchase.h"

#include "framework/Extension/FileStorage/LuFieldCodec.h"

namespace Vx {

std::span<const Ludora::Field<ItemInAppPurchase>> ItemInAppPurchase::Fields() {
    using Ludora::MakeField;
    // The entries mix int, double and string members; MakeField takes the member pointer as a
    // template argument, hence one element type.
    static constexpr Ludora::Field<ItemInAppPurchase> kFields[] = {
        MakeField<&ItemInAppPurchase::idInAppPurchase>("idInAppPurchase"),
        MakeField<&ItemInAppPurchase::refTexture>("refTexture"),
        MakeField<&ItemInAppPurchase::name>("name"),
        MakeField<&ItemInAppPurchase::rewardDesciption>("rewardDesciption"),
        MakeField<&ItemInAppPurchase::reward>("reward"),
        MakeField<&ItemInAppPurchase::price>("price"),
        MakeField<&ItemInAppPurchase::refEuroCost>("refEuroCost"),
    };
    return kFields;
}

}  // namespace Vx
