// Anchor points of a plane picture (wind trail and thrusters) and an unused body outline.
#pragma once

#include <span>
#include <string>

#include "framework/Extension/FileStorage/LuField.h"

namespace Vx {

struct ConfConfigPlane {
    std::string entityType;
    double windTrailX = 0;
    double windTrailY = 0;
    double thruster01X = 0;
    double thruster01Y = 0;
    double thruster02X = 0;
    double thruster02Y = 0;
    std::string physicBodyVec;

    static std::span<const Ludora::Field<ConfConfigPlane>> Fields();
};

}  // namespace Vx
