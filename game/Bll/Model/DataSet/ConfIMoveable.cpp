/*
 * Supplies the field table of the movement record, pairing the entity type and four speed numbers
 * with their text names.
 */
#include "game/Bll/Model/DataSet/ConfIMoveable.h"

#include "framework/Extension/FileStorage/LuFieldCodec.h"

namespace Vx {

std::span<const Ludora::Field<ConfIMoveable>> ConfIMoveable::Fields() {
    using Ludora::MakeField;
    // Those four numbers start as NaN, so a speed that was not assigned stays distinct from a real
    // 0.
    static constexpr Ludora::Field<ConfIMoveable> kFields[] = {
        MakeField<&ConfIMoveable::entityType>("entityType"),
        MakeField<&ConfIMoveable::stepSpeedRotation>("stepSpeedRotation"),
        MakeField<&ConfIMoveable::factorSpeedRotation>("factorSpeedRotation"),
        MakeField<&ConfIMoveable::stepSpeedMouvement>("stepSpeedMouvement"),
        MakeField<&ConfIMoveable::factorSpeedMouvement>("factorSpeedMouvement"),
    };
    return kFields;
}

}  // namespace Vx
