// One field table per record type: each field's name, kind, getter and setter, plus its AMF 3
// mapping. The XML data-set mapper and the save-file mapping both work from it. A record type R
// declares `static std::span<const Ludora::Field<R>> Fields();` and builds the table with
// MakeField (LuFieldCodec.h); a field's default is its value in a default-made R.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace amf {
class Value;
}

namespace Ludora {

class LuAmfOut;

// The alias of the text type: the element type name of stored lists of text.
inline constexpr std::string_view kTextAlias = "String";

// A point in time as the save file keeps it: milliseconds since the Unix epoch, UTC.
struct LuDate {
    double time = 0;
    friend bool operator==(const LuDate&, const LuDate&) = default;
};

enum class FieldKind {
    Flag,          // bool
    Int,           // std::int32_t
    UInt,          // std::uint32_t
    Number,        // double, NaN when unset
    Text,          // std::string, never null
    OptionalText,  // std::optional<std::string>: null and "" differ
    Date,          // std::optional<LuDate>
    Record,        // std::optional<Sub>
    RecordList,    // std::optional<std::vector<Sub>>
    TextList,      // std::optional<std::vector<std::string>>
    RecordMap,     // std::map<std::string, Sub>
};

// A scalar field's value: null, a flag, a whole number, a real, a text or a date. Composite
// fields read as null through it and ignore it when set.
using FieldValue = std::variant<std::monostate, bool, std::int64_t, double, std::string, LuDate>;

template <class R>
struct Field {
    std::string_view name;
    FieldKind kind;
    FieldValue (*get)(const R&);
    void (*set)(R&, FieldValue);  // a value of another alternative leaves the field as it was
    amf::Value (*toAmf)(const R&, LuAmfOut&);
    void (*fromAmf)(R&, const amf::Value&);  // a value of a kind that does not fit is ignored

    FieldValue Default() const { return get(R{}); }
};

template <class R>
const Field<R>* FindField(std::string_view name) {
    for (const Field<R>& f : R::Fields()) {
        if (f.name == name) return &f;
    }
    return nullptr;
}

}  // namespace Ludora
