// The value tree of one AMF 3 value. Scalars (numbers, texts, dates, XML) are held by value;
// arrays, objects, byte arrays, vectors and dictionaries are nodes owned by a Document, so that
// shared references and cycles in a stream keep their identity without reference counting.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace amf {

enum class Type : std::uint8_t {
    Undefined,
    Null,
    Boolean,
    Integer,
    Double,
    String,
    XmlDocument,
    Date,
    Array,
    Object,
    Xml,
    ByteArray,
    IntVector,
    UintVector,
    DoubleVector,
    ObjectVector,
    Dictionary,
};

struct Node {
    virtual ~Node() = default;
};
struct ArrayNode;
struct ObjectNode;
struct ByteArrayNode;
struct VectorNode;
struct DictionaryNode;

class Value {
  public:
    Value() = default;  // undefined
    static Value Null() { return Value(Type::Null); }
    static Value Boolean(bool b);
    static Value Integer(std::int32_t i);  // written as a double when outside 29 bits
    static Value Double(double d);
    static Value String(std::string text);
    static Value Xml(std::string text);
    static Value XmlDocument(std::string text);
    static Value Date(double msSinceEpoch);  // UTC
    static Value Array(ArrayNode* node);
    static Value Object(ObjectNode* node);
    static Value ByteArray(ByteArrayNode* node);
    static Value Vector(Type vectorType, VectorNode* node);  // one of the four vector types
    static Value Dictionary(DictionaryNode* node);

    Type type() const { return type_; }
    bool IsNullOrUndefined() const { return type_ == Type::Null || type_ == Type::Undefined; }
    bool IsNumber() const { return type_ == Type::Integer || type_ == Type::Double; }
    bool IsText() const { return type_ == Type::String; }

    bool AsBoolean() const { return type_ == Type::Boolean && scalar_.b; }
    std::int32_t AsInteger() const { return type_ == Type::Integer ? scalar_.i : 0; }
    double AsNumber() const;  // an integer or a double; NaN for anything else
    double AsDate() const { return type_ == Type::Date ? scalar_.d : 0.0; }
    const std::string& AsText() const { return text_; }  // String, Xml or XmlDocument; "" otherwise

    // Nodes stay owned by their Document; null when the value is of another type.
    ArrayNode* AsArray() const { return NodeIf<ArrayNode>(type_ == Type::Array); }
    ObjectNode* AsObject() const { return NodeIf<ObjectNode>(type_ == Type::Object); }
    ByteArrayNode* AsByteArray() const { return NodeIf<ByteArrayNode>(type_ == Type::ByteArray); }
    VectorNode* AsVector() const;
    DictionaryNode* AsDictionary() const { return NodeIf<DictionaryNode>(type_ == Type::Dictionary); }
    const Node* node() const { return HasNode() ? scalar_.n : nullptr; }

  private:
    explicit Value(Type t) : type_(t) {}
    static Value WithNode(Type t, Node* node);
    static Value WithText(Type t, std::string text);
    bool HasNode() const { return type_ >= Type::Array && type_ != Type::Xml; }
    template <class N>
    N* NodeIf(bool is) const {
        return is ? static_cast<N*>(scalar_.n) : nullptr;
    }

    Type type_ = Type::Undefined;
    union {
        bool b;
        std::int32_t i;
        double d;
        Node* n;
    } scalar_{};
    std::string text_;
};

struct Member {
    std::string name;
    Value value;
};

// Class name, kind and sealed member names of an object; shared by the objects of one class.
struct Traits {
    std::string className;  // "" for an anonymous object
    bool dynamic = false;
    bool externalizable = false;
    std::vector<std::string> sealedNames;
};

struct ArrayNode : Node {
    std::vector<Member> associative;
    std::vector<Value> dense;
};

struct ObjectNode : Node {
    std::shared_ptr<const Traits> traits = std::make_shared<Traits>();
    std::vector<Value> sealedValues;     // one per traits->sealedNames, same order
    std::vector<Member> dynamicMembers;  // only when traits->dynamic
    std::vector<Value> external;         // an externalizable object's body, as its codec reads it

    const std::string& className() const { return traits->className; }
    // The sealed or dynamic member of that name; null when absent.
    const Value* Find(std::string_view name) const;
};

struct ByteArrayNode : Node {
    std::vector<std::uint8_t> bytes;
};

// One node type for the four vector kinds; only the list of its kind is used.
struct VectorNode : Node {
    bool fixed = false;
    std::string typeName;  // object vectors only: the element type's alias
    std::vector<std::int32_t> ints;
    std::vector<std::uint32_t> uints;
    std::vector<double> doubles;
    std::vector<Value> objects;
};

struct DictionaryNode : Node {
    bool weakKeys = false;
    std::vector<std::pair<Value, Value>> entries;
};

// Owns every node of one value tree.
class Document {
  public:
    Document() = default;
    Document(Document&&) noexcept = default;
    Document& operator=(Document&&) noexcept = default;
    Document(const Document&) = delete;
    Document& operator=(const Document&) = delete;

    template <class N>
    N* Make() {
        auto owned = std::make_unique<N>();
        N* raw = owned.get();
        nodes_.push_back(std::move(owned));
        return raw;
    }
    // An object node with fresh traits of that class and those sealed members, values undefined.
    ObjectNode* MakeObject(std::string className, std::vector<std::string> sealedNames, bool dynamic = false);

    Value root;

  private:
    std::vector<std::unique_ptr<Node>> nodes_;
};

}  // namespace amf
