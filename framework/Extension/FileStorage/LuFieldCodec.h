// How each member type of a record reads and writes itself (FieldCodec), MakeField to build a
// field table entry from a member pointer, and the AMF 3 mapping of whole records. Include it in
// the .cpp that defines a record's table, and where records are mapped to or from AMF values.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/Extension/FileStorage/LuConvert.h"
#include "framework/Extension/FileStorage/LuField.h"
#include "platform/amf/ClassRegistry.h"
#include "platform/amf/Value.h"

namespace Ludora {

// Where records are written: the document that owns the nodes and the registered aliases.
class LuAmfOut {
  public:
    LuAmfOut(amf::Document& doc, const amf::ClassRegistry& aliases) : doc_(doc), aliases_(aliases) {}

    amf::Document& doc() { return doc_; }
    // A type is written with its alias only once the alias is registered; else untyped.
    std::string AliasOf(std::string_view qualifiedName) const {
        return aliases_.Contains(qualifiedName) ? std::string(qualifiedName) : std::string();
    }
    // One traits object per record type per document.
    template <class R>
    std::shared_ptr<const amf::Traits> TraitsOf() {
        auto& slot = traits_[R::Fields().data()];
        if (!slot) {
            auto t = std::make_shared<amf::Traits>();
            t->className = AliasOf(R::kQualifiedName);
            for (const Field<R>& f : R::Fields()) t->sealedNames.emplace_back(f.name);
            slot = std::move(t);
        }
        return slot;
    }

  private:
    amf::Document& doc_;
    const amf::ClassRegistry& aliases_;
    std::map<const void*, std::shared_ptr<const amf::Traits>> traits_;
};

class LuAmfMapping {
  public:
    // The record as a typed object (untyped when its alias is not registered).
    template <class R>
    static amf::Value ToAmf(const R& record, LuAmfOut& out) {
        amf::ObjectNode* node = out.doc().template Make<amf::ObjectNode>();
        node->traits = out.TraitsOf<R>();
        node->sealedValues.reserve(R::Fields().size());
        for (const Field<R>& f : R::Fields()) node->sealedValues.push_back(f.toAmf(record, out));
        return amf::Value::Object(node);
    }
    // Overwrites the fields named by the object's members, whatever its alias; members that name
    // no field are ignored. False when the value is not an object.
    template <class R>
    static bool FromAmf(R& record, const amf::Value& value) {
        return ForEachMember(value, [&](std::string_view name, const amf::Value& v) { Apply(record, name, v); });
    }
    // Calls `visit(name, value)` for each member of an object, the sealed ones first. False when the
    // value is not an object.
    template <class Visit>
    static bool ForEachMember(const amf::Value& value, const Visit& visit) {
        const amf::ObjectNode* node = value.AsObject();
        if (node == nullptr) return false;
        const auto& names = node->traits->sealedNames;
        for (std::size_t i = 0; i < names.size() && i < node->sealedValues.size(); ++i)
            visit(names[i], node->sealedValues[i]);
        for (const amf::Member& m : node->dynamicMembers) visit(m.name, m.value);
        return true;
    }
    // A member type read from a value, starting from its default (see FieldCodec).
    template <class V>
    static V Read(const amf::Value& value);

  private:
    template <class R>
    static void Apply(R& record, std::string_view name, const amf::Value& value) {
        if (const Field<R>* f = FindField<R>(name)) f->fromAmf(record, value);
    }
};

template <class V>
struct FieldCodec;  // specialised for every member type a record may hold

// Scalars: the value kept in a FieldValue alternative A.
template <class V, class A, FieldKind K>
struct ScalarCodec {
    static constexpr FieldKind kKind = K;
    static FieldValue Get(const V& v) { return A(v); }
    static void Set(V& v, FieldValue fv) {
        if (auto* a = std::get_if<A>(&fv)) v = static_cast<V>(*a);
    }
};

template <>
struct FieldCodec<bool> : ScalarCodec<bool, bool, FieldKind::Flag> {
    static amf::Value ToAmf(bool v, LuAmfOut&) { return amf::Value::Boolean(v); }
    static void FromAmf(bool& v, const amf::Value& a) {
        if (a.type() == amf::Type::Boolean) v = a.AsBoolean();
    }
};

template <>
struct FieldCodec<std::int32_t> : ScalarCodec<std::int32_t, std::int64_t, FieldKind::Int> {
    static amf::Value ToAmf(std::int32_t v, LuAmfOut&) { return amf::Value::Integer(v); }
    static void FromAmf(std::int32_t& v, const amf::Value& a) {
        if (a.IsNumber())
            v = a.type() == amf::Type::Integer ? a.AsInteger() : LuConvert::NumberToInt(a.AsNumber());
    }
};

template <>
struct FieldCodec<std::uint32_t> : ScalarCodec<std::uint32_t, std::int64_t, FieldKind::UInt> {
    static amf::Value ToAmf(std::uint32_t v, LuAmfOut&) {
        return v <= INT32_MAX ? amf::Value::Integer(static_cast<std::int32_t>(v)) : amf::Value::Double(v);
    }
    static void FromAmf(std::uint32_t& v, const amf::Value& a) {
        if (a.IsNumber()) v = LuConvert::NumberToUInt(a.AsNumber());
    }
};

template <>
struct FieldCodec<double> : ScalarCodec<double, double, FieldKind::Number> {
    static amf::Value ToAmf(double v, LuAmfOut&) { return amf::Value::Double(v); }
    static void FromAmf(double& v, const amf::Value& a) {
        if (a.IsNumber()) v = a.AsNumber();
    }
};

template <>
struct FieldCodec<std::string> : ScalarCodec<std::string, std::string, FieldKind::Text> {
    static amf::Value ToAmf(const std::string& v, LuAmfOut&) { return amf::Value::String(v); }
    static void FromAmf(std::string& v, const amf::Value& a) {
        if (a.IsText()) v = a.AsText();
    }
};

// Null-able scalars: null reads as monostate; a value of T as its alternative A.
template <class T, class A, FieldKind K>
struct OptionalCodec {
    static constexpr FieldKind kKind = K;
    static FieldValue Get(const std::optional<T>& v) { return v ? FieldValue(A(*v)) : FieldValue(); }
    static void Set(std::optional<T>& v, FieldValue fv) {
        if (std::holds_alternative<std::monostate>(fv)) v.reset();
        if (auto* a = std::get_if<A>(&fv)) v = T(*a);
    }
};

template <>
struct FieldCodec<std::optional<std::string>>
    : OptionalCodec<std::string, std::string, FieldKind::OptionalText> {
    static amf::Value ToAmf(const std::optional<std::string>& v, LuAmfOut&) {
        return v ? amf::Value::String(*v) : amf::Value::Null();
    }
    static void FromAmf(std::optional<std::string>& v, const amf::Value& a) {
        if (a.IsNullOrUndefined()) v.reset();
        if (a.IsText()) v = a.AsText();
    }
};

template <>
struct FieldCodec<std::optional<LuDate>> : OptionalCodec<LuDate, LuDate, FieldKind::Date> {
    static amf::Value ToAmf(const std::optional<LuDate>& v, LuAmfOut&) {
        return v ? amf::Value::Date(v->time) : amf::Value::Null();
    }
    static void FromAmf(std::optional<LuDate>& v, const amf::Value& a) {
        if (a.IsNullOrUndefined()) v.reset();
        if (a.type() == amf::Type::Date) v = LuDate{a.AsDate()};
    }
};

// Composites read as null through a FieldValue and are not set through one.
template <FieldKind K>
struct CompositeCodec {
    static constexpr FieldKind kKind = K;
    template <class V>
    static FieldValue Get(const V&) {
        return {};
    }
    template <class V>
    static void Set(V&, FieldValue) {}
};

// The elements of an object vector, or of an array's dense part.
inline const std::vector<amf::Value>* ListElements(const amf::Value& a) {
    if (a.type() == amf::Type::ObjectVector) return &a.AsVector()->objects;
    if (const amf::ArrayNode* array = a.AsArray()) return &array->dense;
    return nullptr;
}

template <class Sub>
struct FieldCodec<std::optional<Sub>> : CompositeCodec<FieldKind::Record> {
    static amf::Value ToAmf(const std::optional<Sub>& v, LuAmfOut& out) {
        return v ? LuAmfMapping::ToAmf(*v, out) : amf::Value::Null();
    }
    static void FromAmf(std::optional<Sub>& v, const amf::Value& a) {
        if (a.IsNullOrUndefined()) v.reset();
        Sub sub{};
        if (LuAmfMapping::FromAmf(sub, a)) v = std::move(sub);
    }
};

template <class Sub>
struct FieldCodec<std::optional<std::vector<Sub>>> : CompositeCodec<FieldKind::RecordList> {
    static amf::Value ToAmf(const std::optional<std::vector<Sub>>& v, LuAmfOut& out) {
        if (!v) return amf::Value::Null();
        amf::VectorNode* node = out.doc().template Make<amf::VectorNode>();
        node->typeName = out.AliasOf(Sub::kQualifiedName);
        node->objects.reserve(v->size());
        for (const Sub& e : *v) node->objects.push_back(LuAmfMapping::ToAmf(e, out));
        return amf::Value::Vector(amf::Type::ObjectVector, node);
    }
    // Elements that are not objects are skipped: a list entry is never made up from nothing.
    static void FromAmf(std::optional<std::vector<Sub>>& v, const amf::Value& a) {
        if (a.IsNullOrUndefined()) v.reset();
        const std::vector<amf::Value>* elements = ListElements(a);
        if (elements == nullptr) return;
        std::vector<Sub> list;
        list.reserve(elements->size());
        for (const amf::Value& e : *elements) {
            Sub sub{};
            if (LuAmfMapping::FromAmf(sub, e)) list.push_back(std::move(sub));
        }
        v = std::move(list);
    }
};

template <>
struct FieldCodec<std::optional<std::vector<std::string>>> : CompositeCodec<FieldKind::TextList> {
    static amf::Value ToAmf(const std::optional<std::vector<std::string>>& v, LuAmfOut& out) {
        if (!v) return amf::Value::Null();
        amf::VectorNode* node = out.doc().template Make<amf::VectorNode>();
        node->typeName = out.AliasOf(kTextAlias);
        node->objects.reserve(v->size());
        for (const std::string& e : *v) node->objects.push_back(amf::Value::String(e));
        return amf::Value::Vector(amf::Type::ObjectVector, node);
    }
    // A null element reads as "" so that the positions of the others hold.
    static void FromAmf(std::optional<std::vector<std::string>>& v, const amf::Value& a) {
        if (a.IsNullOrUndefined()) v.reset();
        const std::vector<amf::Value>* elements = ListElements(a);
        if (elements == nullptr) return;
        std::vector<std::string> list;
        list.reserve(elements->size());
        for (const amf::Value& e : *elements) list.push_back(e.AsText());
        v = std::move(list);
    }
};

template <class Sub>
struct FieldCodec<std::map<std::string, Sub>> : CompositeCodec<FieldKind::RecordMap> {
    static amf::Value ToAmf(const std::map<std::string, Sub>& v, LuAmfOut& out) {
        amf::DictionaryNode* node = out.doc().template Make<amf::DictionaryNode>();
        node->entries.reserve(v.size());
        for (const auto& [key, sub] : v)
            node->entries.emplace_back(amf::Value::String(key), LuAmfMapping::ToAmf(sub, out));
        return amf::Value::Dictionary(node);
    }
    // Entries whose key is not a text or whose value is not an object are skipped.
    static void FromAmf(std::map<std::string, Sub>& v, const amf::Value& a) {
        const amf::DictionaryNode* node = a.AsDictionary();
        if (node == nullptr) return;
        v.clear();
        for (const auto& [key, value] : node->entries) {
            Sub sub{};
            if (key.IsText() && LuAmfMapping::FromAmf(sub, value))
                v.insert_or_assign(key.AsText(), std::move(sub));
        }
    }
};

template <class V>
V LuAmfMapping::Read(const amf::Value& value) {
    V v{};
    FieldCodec<V>::FromAmf(v, value);
    return v;
}

template <class M>
struct MemberOf;
template <class R, class V>
struct MemberOf<V R::*> {
    using Record = R;
    using Type = V;
};

// The table entry of member M under its stored name, e.g.
// MakeField<&LevelData::Total_TimePlayed>("Total_TimePlayed"). R names the record when M is a member of one
// of its bases.
template <auto M, class R = typename MemberOf<decltype(M)>::Record>
constexpr Field<R> MakeField(std::string_view name) {
    using C = FieldCodec<typename MemberOf<decltype(M)>::Type>;
    return {name,
            C::kKind,
            [](const R& r) -> FieldValue { return C::Get(r.*M); },
            [](R& r, FieldValue v) { C::Set(r.*M, std::move(v)); },
            [](const R& r, LuAmfOut& out) -> amf::Value { return C::ToAmf(r.*M, out); },
            [](R& r, const amf::Value& v) { C::FromAmf(r.*M, v); }};
}

// One table from parts shared between record types.
template <class R, std::size_t... N>
constexpr std::array<Field<R>, (N + ...)> JoinFields(const std::array<Field<R>, N>&... parts) {
    std::array<Field<R>, (N + ...)> joined{};
    std::size_t at = 0;
    ((std::copy(parts.begin(), parts.end(), joined.begin() + static_cast<std::ptrdiff_t>(at)), at += N), ...);
    return joined;
}

}  // namespace Ludora
