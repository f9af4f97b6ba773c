// Hearts of a plane type.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "framework/Extension/FileStorage/LuField.h"

namespace Vx {

struct ConfILife {
    std::string entityType;
    std::int32_t life = 0;

    static std::span<const Ludora::Field<ConfILife>> Fields();
};

}  // namespace Vx
