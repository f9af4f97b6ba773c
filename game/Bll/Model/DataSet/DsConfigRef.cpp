/*
 * Pairs the three reference ids with text names; the names are literals, so renaming a C++ member
 * does not rename its field.
 */
#include "game/Bll/Model/DataSet/DsConfigRef.h"

#include "framework/Extension/FileStorage/LuFieldCodec.h"

namespace Vx {

std::span<const Ludora::Field<DsConfigRef>> DsConfigRef::Fields() {
    using Ludora::MakeField;
    static constexpr Ludora::Field<DsConfigRef> kFields[] = {
        MakeField<&DsConfigRef::refInternal>("refInternal"),
        MakeField<&DsConfigRef::refGoolePlay>("refGoolePlay"),
        MakeField<&DsConfigRef::refGameCenter>("refGameCenter"),
    };
    return kFields;
}

}  // namespace Vx
