/*
 * Gives the lifetime record its field table, two name-to-member pairs built at compile time and
 * shared by the calls to Fields().
 */
#include "game/Bll/Model/DataSet/ConfITimeLifeable.h"

#include "framework/Extension/FileStorage/LuFieldCodec.h"

namespace Vx {

std::span<const Ludora::Field<ConfITimeLifeable>> ConfITimeLifeable::Fields() {
    using Ludora::MakeField;
    static constexpr Ludora::Field<ConfITimeLifeable> kFields[] = {
        MakeField<&ConfITimeLifeable::entityType>("entityType"),
        MakeField<&ConfITimeLifeable::timeLife>("timeLife"),
    };
    return kFields;
}

}  // namespace Vx
