// Maps an XML data set (a root element holding `record` elements) to typed records through their
// field tables. Each attribute of a row goes to the field of the same name, converted by the
// field's kind; the text "NaN" leaves the field at its default.
#pragma once

#include <cstdint>
#include <map>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <pugixml.hpp>

#include "framework/Extension/FileStorage/LuField.h"
#include "framework/Helper/HlpObject.h"

namespace Ludora {

// The key of a data-set map: a text or an integer field's value, compared by value.
using LuMapKey = std::variant<std::int64_t, std::string>;

class LuMapper {
  public:
    // One new record per `record` child of the root, in document order. `dataSet` is a document or
    // its root element. An attribute that names no field raises std::runtime_error, unless its text
    // is "NaN".
    template <class R>
    static std::vector<R> XmlToList(const pugi::xml_node& dataSet) {
        std::vector<R> list;
        for (pugi::xml_node row : Root(dataSet).children("record")) {
            R& record = list.emplace_back();
            for (pugi::xml_attribute a : row.attributes()) ApplyAttribute(record, a.name(), a.value());
        }
        return list;
    }

    template <class R>
    static std::map<LuMapKey, R> XmlToDictionnary(const pugi::xml_node& dataSet, std::string_view keyField) {
        return vecToDictionnary(XmlToList<R>(dataSet), keyField);
    }

    // Each record under the value of its key field; the last of equal keys wins.
    template <class R>
    static std::map<LuMapKey, R> vecToDictionnary(const std::vector<R>& list, std::string_view keyField) {
        const Field<R>* key = FindField<R>(keyField);
        if (key == nullptr || !IsKeyKind(key->kind)) ThrowBadKey(keyField);
        std::map<LuMapKey, R> map;
        for (const R& record : list) map.insert_or_assign(ToKey(key->get(record)), record);
        return map;
    }

    // Each plain object (an AMF 3 value) made a new record, in order (HlpObject::ObjectToNewTypedObject).
    template <class R>
    static std::vector<R> vecToVec(std::span<const amf::Value> list) {
        std::vector<R> records;
        records.reserve(list.size());
        for (const amf::Value& plain : list) records.push_back(HlpObject::ObjectToNewTypedObject<R>(plain));
        return records;
    }

    // The attribute conversion of one field; exposed for the table-driven tests of the rules.
    template <class R>
    static void ApplyAttribute(R& record, std::string_view name, std::string_view text) {
        // Before the lookup: "NaN" leaves any column unset, even one the record does not have.
        if (text == "NaN") return;
        const Field<R>* f = FindField<R>(name);
        if (f == nullptr) ThrowUnknownField(name);
        FieldValue converted = Convert(f->kind, f->get(record), text);
        if (!std::holds_alternative<std::monostate>(converted)) f->set(record, std::move(converted));
    }

  private:
    static pugi::xml_node Root(const pugi::xml_node& dataSet);
    // Null when the field takes nothing from a text (null texts, dates, records, lists).
    static FieldValue Convert(FieldKind kind, const FieldValue& current, std::string_view text);
    static bool IsKeyKind(FieldKind kind) {
        return kind == FieldKind::Text || kind == FieldKind::Int || kind == FieldKind::UInt;
    }
    static LuMapKey ToKey(const FieldValue& v);
    [[noreturn]] static void ThrowUnknownField(std::string_view name);
    [[noreturn]] static void ThrowBadKey(std::string_view name);
};

}  // namespace Ludora
