/*
 * Describes the plane heart record to the field mapper: a static table pairs entityType and life
 * with their text names.
 */
#include "game/Bll/Model/DataSet/ConfILife.h"

#include "framework/Extension/FileStorage/LuFieldCodec.h"

namespace Vx {

std::span<const Ludora::Field<ConfILife>> ConfILife::Fields() {
    using Ludora::MakeField;
    static constexpr Ludora::Field<ConfILife> kFields[] = {
        MakeField<&ConfILife::entityType>("entityType"),
        MakeField<&ConfILife::life>("life"),
    };
    return kFields;
}

}  // namespace Vx
