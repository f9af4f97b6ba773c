/*
 * Maps the eight members of a plane's anchor record to text names, in one constant table that
 * Fields() hands out as a span.
 */
#include "game/Bll/Model/DataSet/ConfConfigPlane.h"

#include "framework/Extension/FileStorage/LuFieldCodec.h"

namespace Vx {

std::span<const Ludora::Field<ConfConfigPlane>> ConfConfigPlane::Fields() {
    using Ludora::MakeField;
    // Static storage keeps the span returned below valid after the call; an automatic array would
    // be gone by then.
    static constexpr Ludora::Field<ConfConfigPlane> kFields[] = {
        MakeField<&ConfConfigPlane::entityType>("entityType"),
        MakeField<&ConfConfigPlane::windTrailX>("windTrailX"),
        MakeField<&ConfConfigPlane::windTrailY>("windTrailY"),
        MakeField<&ConfConfigPlane::thruster01X>("thruster01X"),
        MakeField<&ConfConfigPlane::thruster01Y>("thruster01Y"),
        MakeField<&ConfConfigPlane::thruster02X>("thruster02X"),
        MakeField<&ConfConfigPlane::thruster02Y>("thruster02Y"),
        MakeField<&ConfConfigPlane::physicBodyVec>("physicBodyVec"),
    };
    return kFields;
}

}  // namespace Vx
