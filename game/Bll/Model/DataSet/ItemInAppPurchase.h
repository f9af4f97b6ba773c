// One coin pack of the shop's purchase tab; nothing sells it.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "framework/Extension/FileStorage/LuField.h"

namespace Vx {

struct ItemInAppPurchase {
    std::int32_t idInAppPurchase = 0;
    std::string refTexture;
    std::string name;
    std::string rewardDesciption;
    std::int32_t reward = 0;
    double price = 0;
    double refEuroCost = 0;

    static std::span<const Ludora::Field<ItemInAppPurchase>> Fields();
};

}  // namespace Vx
