/*
 * Builds typed values and looks up their contents. The factories set a type and fill the matching
 * storage: a member of scalar_ for numbers, booleans and node pointers, or text_ for the three
 * text types. Readers must test the type before touching that storage.
 */
#include "platform/amf/Value.h"

#include <limits>

namespace amf {

Value Value::Boolean(bool b) {
    Value v(Type::Boolean);
    v.scalar_.b = b;
    return v;
}

Value Value::Integer(std::int32_t i) {
    Value v(Type::Integer);
    v.scalar_.i = i;
    return v;
}

Value Value::Double(double d) {
    Value v(Type::Double);
    v.scalar_.d = d;
    return v;
}

Value Value::String(std::string text) {
    return WithText(Type::String, std::move(text));
}

Value Value::Xml(std::string text) {
    return WithText(Type::Xml, std::move(text));
}

Value Value::XmlDocument(std::string text) {
    return WithText(Type::XmlDocument, std::move(text));
}

// Shares the double slot with Double; the type alone tells them apart, so AsNumber gives NaN for a
// date.
Value Value::Date(double msSinceEpoch) {
    Value v(Type::Date);
    v.scalar_.d = msSinceEpoch;
    return v;
}

Value Value::Array(ArrayNode* node) {
    return WithNode(Type::Array, node);
}

Value Value::Object(ObjectNode* node) {
    return WithNode(Type::Object, node);
}

Value Value::ByteArray(ByteArrayNode* node) {
    return WithNode(Type::ByteArray, node);
}

// The caller must pass one of the four vector types, the ones AsVector accepts.
Value Value::Vector(Type vectorType, VectorNode* node) {
    return WithNode(vectorType, node);
}

// Stores the pointer and does not copy the node, so values made from the same node share its
// contents.
Value Value::WithNode(Type t, Node* node) {
    Value v(t);
    v.scalar_.n = node;
    return v;
}

Value Value::WithText(Type t, std::string text) {
    Value v(t);
    v.text_ = std::move(text);
    return v;
}

Value Value::Dictionary(DictionaryNode* node) {
    return WithNode(Type::Dictionary, node);
}

double Value::AsNumber() const {
    if (type_ == Type::Integer) return scalar_.i;
    if (type_ == Type::Double) return scalar_.d;
    return std::numeric_limits<double>::quiet_NaN();
}

VectorNode* Value::AsVector() const {
    bool isVector = type_ == Type::IntVector || type_ == Type::UintVector || type_ == Type::DoubleVector ||
                    type_ == Type::ObjectVector;
    return NodeIf<VectorNode>(isVector);
}

// Sealed members win over dynamic ones of the same name. The result points into the object's own
// storage, so adding members may invalidate it.
const Value* ObjectNode::Find(std::string_view name) const {
    const auto& names = traits->sealedNames;
    // Both sizes are tested because an object still being decoded has fewer values than names.
    for (std::size_t i = 0; i < names.size() && i < sealedValues.size(); ++i) {
        if (names[i] == name) return &sealedValues[i];
    }
    for (const Member& m : dynamicMembers) {
        if (m.name == name) return &m.value;
    }
    return nullptr;
}

ObjectNode* Document::MakeObject(std::string className, std::vector<std::string> sealedNames, bool dynamic) {
    auto traits = std::make_shared<Traits>();
    traits->className = std::move(className);
    traits->dynamic = dynamic;
    traits->sealedNames = std::move(sealedNames);
    ObjectNode* obj = Make<ObjectNode>();
    // Gives each sealed name a default value, as the encoder demands equal counts. This must
    // precede the move of traits below.
    obj->sealedValues.resize(traits->sealedNames.size());
    obj->traits = std::move(traits);
    return obj;
}

}  // namespace amf
