// Life time of an entity type, in milliseconds.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "framework/Extension/FileStorage/LuField.h"

namespace Vx {

struct ConfITimeLifeable {
    std::string entityType;
    std::int32_t timeLife = 0;

    static std::span<const Ludora::Field<ConfITimeLifeable>> Fields();
};

}  // namespace Vx
