// Movement of an entity type: turn step in degrees per frame, move step in game units per frame.
#pragma once

#include <cmath>
#include <span>
#include <string>

#include "framework/Extension/FileStorage/LuField.h"

namespace Vx {

struct ConfIMoveable {
    std::string entityType;
    double stepSpeedRotation = NAN;
    double factorSpeedRotation = NAN;
    double stepSpeedMouvement = NAN;
    double factorSpeedMouvement = NAN;

    static std::span<const Ludora::Field<ConfIMoveable>> Fields();
};

}  // namespace Vx
