// Copies and conversions of objects; the game calls none of them. A record is a type with a field
// table (LuField.h); a plain object is an AMF 3 value. Aliases are those of StorageDataManager.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/Extension/FileStorage/LuFieldCodec.h"
#include "platform/amf/Value.h"

namespace Ludora {

class HlpObject {
  public:
    HlpObject() = delete;

    // A deep copy made by writing the value as AMF 3 into memory and reading it back; typed objects
    // come back typed only when their alias is registered. std::runtime_error when it cannot be written.
    static amf::Document clone(const amf::Value& value);
    template <class R>
    static R clone(const R& record) {
        R copy{};
        LuAmfMapping::FromAmf(copy, clone(ToValue(record).root).root);
        return copy;
    }

    // The value as one AMF 3 value in a new buffer.
    static std::vector<std::uint8_t> ObjectToByteArray(const amf::Value& value);
    template <class R>
    static std::vector<std::uint8_t> ObjectToByteArray(const R& record) {
        return ObjectToByteArray(ToValue(record).root);
    }

    // A new record with each named value of the plain object in the field of that name, except the
    // fields that hold null, which are left alone. A real field takes 0 for 0 or "", NaN for null,
    // else the value read as a real; a date field takes a text's date (ISO 8601), a number's
    // milliseconds since the Unix epoch, or a date; any other field the value as it is. A name the
    // record lacks, or a value that does not fit its field, is logged as an error under "HlpObject"
    // and the next name is taken.
    template <class R>
    static R ObjectToNewTypedObject(const amf::Value& plain) {
        R record{};
        for (const auto& [name, value] : Members(plain)) Take(record, name, *value);
        return record;
    }

    // Each field the source's type declares goes to the destination's field of the same name,
    // unless that holds null; names the destination lacks and values that do not fit are skipped.
    template <class S, class D>
    static void CopyPropertiesValue(const S& source, D& destination) {
        amf::Document doc;
        LuAmfOut out(doc, Aliases());
        for (const Field<S>& from : S::Fields()) {
            const Field<D>* to = FindField<D>(from.name);
            if (to != nullptr && !to->toAmf(destination, out).IsNullOrUndefined())
                to->fromAmf(destination, from.toAmf(source, out));
        }
    }

  private:
    template <class R>
    static amf::Document ToValue(const R& record) {
        amf::Document doc;
        LuAmfOut out(doc, Aliases());
        doc.root = LuAmfMapping::ToAmf(record, out);
        return doc;
    }

    template <class R>
    static void Take(R& record, std::string_view name, const amf::Value& value) {
        const Field<R>* field = FindField<R>(name);
        if (field == nullptr) {
            LogError("the record has no field named " + std::string(name));
            return;
        }
        amf::Document doc;
        LuAmfOut out(doc, Aliases());
        if (field->toAmf(record, out).IsNullOrUndefined()) return;
        if (field->kind == FieldKind::Number) {
            field->set(record, ToReal(value));
        } else if (field->kind == FieldKind::Date) {
            std::optional<FieldValue> date = ToDate(value);
            if (date)
                field->set(record, std::move(*date));
            else
                LogError("the value of " + std::string(name) + " is no date");
        } else if (Fits(field->kind, value)) {
            field->fromAmf(record, value);
        } else {
            LogError("the value of " + std::string(name) + " does not fit its field");
        }
    }

    static std::vector<std::pair<std::string_view, const amf::Value*>> Members(const amf::Value& plain);
    static double ToReal(const amf::Value& value);
    // A date, or null for null; nothing when the value denotes no date.
    static std::optional<FieldValue> ToDate(const amf::Value& value);
    static bool Fits(FieldKind kind, const amf::Value& value);
    static const amf::ClassRegistry& Aliases();
    static void LogError(const std::string& message);
};

}  // namespace Ludora
