/*
 * Does the part of data-set mapping that does not depend on the record type: finding the root
 * element, converting attribute text by field kind and turning field values into map keys.
 * ApplyAttribute takes a null result from Convert to mean that the field stays as it is.
 */
#include "framework/Extension/FileStorage/LuMapper.h"

#include "framework/Extension/FileStorage/LuConvert.h"

namespace Ludora {

pugi::xml_node LuMapper::Root(const pugi::xml_node& dataSet) {
    if (dataSet.type() != pugi::node_document) return dataSet;
    for (pugi::xml_node child : dataSet.children()) {
        if (child.type() == pugi::node_element) return child;
    }
    // A null node has no children, so a document without an element gives XmlToList an empty list.
    return {};
}

FieldValue LuMapper::Convert(FieldKind kind, const FieldValue& current, std::string_view text) {
    switch (kind) {
        case FieldKind::Text:
            return std::string(text);
        case FieldKind::OptionalText:
            // A field that is null now stays null whatever the text; one holding a text, even "",
            // takes the new one.
            return std::holds_alternative<std::monostate>(current) ? FieldValue()
                                                                   : FieldValue(std::string(text));
        case FieldKind::Flag:
            return LuConvert::TextToFlag(text);
        case FieldKind::Int:
            return std::int64_t{LuConvert::TextToInt(text)};
        case FieldKind::UInt:
            // Both integer kinds travel as 64 bits, which keeps the full unsigned range: "-1"
            // becomes 4294967295 here but stays -1 for Int.
            return std::int64_t{LuConvert::TextToUInt(text)};
        case FieldKind::Number:
            return LuConvert::TextToNumber(text);
        default:
            return {};
    }
}

LuMapKey LuMapper::ToKey(const FieldValue& v) {
    if (const auto* i = std::get_if<std::int64_t>(&v)) return *i;
    if (const auto* s = std::get_if<std::string>(&v)) return *s;
    return std::string();
}

void LuMapper::ThrowUnknownField(std::string_view name) {
    throw std::runtime_error("LuMapper.XmlToList error : the record has no field named " + std::string(name));
}

void LuMapper::ThrowBadKey(std::string_view name) {
    throw std::runtime_error("LuMapper.vecToDictionnary error : no text or integer field named " +
                             std::string(name));
}

}  // namespace Ludora
