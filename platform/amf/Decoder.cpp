/*
 * Turns AMF 3 bytes into a Document by recursive descent. ReadValue takes a marker byte and
 * ReadMarked picks the matching reader; arrays, objects, object vectors and dictionaries come back
 * to ReadValue for their children. One cursor walks the input while three tables collect strings,
 * objects and traits in the order they appear, because later references name them by position. The
 * order of reads and table insertions is therefore part of the format. Decode and DecodeWhole run
 * a fresh Reader per call, so tables and limits never carry over.
 */
#include "platform/amf/Decoder.h"

#include <bit>
#include <string>

#include "platform/amf/Marker.h"
#include "platform/amf/Utf8.h"

namespace amf {
namespace {

// Holds the state of one decode. As an ExternalReader it is also handed to the codecs, so what a
// codec reads moves the same cursor, fills the same tables and counts against the same limits.
class Reader final : public ExternalReader {
  public:
    Reader(std::span<const std::uint8_t> bytes, const ClassRegistry& registry, const DecodeLimits& limits)
        : bytes_(bytes), registry_(registry), limits_(limits) {}

    // Moves the document out, so it can be called once per Reader; end() stays valid afterwards
    // and gives the offset just past the value.
    Document Run() {
        doc_.root = ReadValue();
        return std::move(doc_);
    }
    std::size_t end() const { return pos_; }

    std::uint8_t ReadByte() override {
        Need(1);
        return bytes_[pos_++];
    }

    // The first three bytes give 7 bits each and a clear top bit ends the number; a fourth byte
    // gives all 8 bits, for 29 in total. The bytes 81 48 read as (1 << 7) | 0x48 = 200.
    std::uint32_t ReadU29() override {
        std::uint32_t result = 0;
        for (int i = 0; i < 3; ++i) {
            std::uint8_t b = ReadByte();
            result = (result << 7) | (b & 0x7F);
            if ((b & 0x80) == 0) return result;
        }
        return (result << 8) | ReadByte();
    }

    // The eight bytes come most significant first, whatever the byte order of the host.
    double ReadDouble() override {
        Need(8);
        std::uint64_t bits = 0;
        for (int i = 0; i < 8; ++i) bits = (bits << 8) | bytes_[pos_++];
        return std::bit_cast<double>(bits);
    }

    Value ReadValue() override {
        // The root counts as level 1 and scalars count too: with a limit of 64, a value inside 64
        // nested ones fails.
        if (++depth_ > limits_.maxDepth) Fail("nesting deeper than the limit");
        std::size_t markerAt = pos_;
        Value v = ReadMarked(ReadByte(), markerAt);
        --depth_;
        return v;
    }

  private:
    [[noreturn]] void Fail(const std::string& what) const {
        throw DecodeError("AMF 3: " + what + " at offset " + std::to_string(pos_));
    }

    // Cannot wrap, because pos_ moves forward only after Need has passed and so never exceeds the
    // size.
    std::size_t Left() const { return bytes_.size() - pos_; }
    void Need(std::size_t n) const {
        if (n > Left()) Fail("truncated value");
    }
    // Each element of a list takes at least `unit` bytes, so a count larger than that cannot fit.
    void CheckCount(std::uint64_t count, std::size_t unit) const {
        // Dividing the bytes left avoids the overflow that count * unit could meet. With 10 bytes
        // left and a unit of 4, a count of 2 passes and 3 fails.
        if (count > Left() / unit) Fail("length past the end of the data");
    }
    // The total runs over the whole decode. With a limit of 16 MiB, a 1 MiB string and 15
    // references to it just fit; the next reference fails.
    void SpendText(std::size_t n) {
        textBytes_ += n;
        if (textBytes_ > limits_.maxTextBytes) Fail("more text than the limit");
    }

    Value ReadMarked(std::uint8_t marker, std::size_t markerAt) {
        switch (static_cast<Marker>(marker)) {
            case Marker::Undefined:
                return Value();
            case Marker::Null:
                return Value::Null();
            case Marker::False:
                return Value::Boolean(false);
            case Marker::True:
                return Value::Boolean(true);
            case Marker::Integer:
                return Value::Integer(SignExtend(ReadU29()));
            case Marker::Double:
                return Value::Double(ReadDouble());
            case Marker::String:
                return Value::String(ReadString());
            default:
                break;
        }
        // The scalar markers and String have returned by now, so what remains up to Dictionary
        // uses the object table. The cursor goes back first so that the error gives the offset of
        // the marker itself.
        if (marker > static_cast<std::uint8_t>(Marker::Dictionary)) {
            pos_ = markerAt;
            Fail("unknown marker " + std::to_string(marker));
        }
        return ReadTableEntry(static_cast<Marker>(marker));
    }

    // The other kinds are kept in the object table: a header whose low bit is 0 refers to an
    // earlier entry; else the bits above it give a length (for objects, the traits).
    Value ReadTableEntry(Marker marker) {
        std::uint32_t header = ReadU29();
        if ((header & 1) == 0) {
            // A header of 6 refers to entry 3, while 7 announces a new value of length 3.
            std::uint32_t index = header >> 1;
            if (index >= objects_.size()) Fail("object reference past its table");
            // A copied Xml or XmlDocument value brings its text along, so the reference is charged
            // like a fresh read.
            SpendText(objects_[index].AsText().size());
            return objects_[index];
        }
        std::uint32_t length = header >> 1;
        switch (marker) {
            case Marker::Date:
                // A date has no length; the bits above the flag are ignored.
                return Keep(Value::Date(ReadDouble()));
            case Marker::XmlDocument:
                return Keep(Value::XmlDocument(ReadRaw(length)));
            case Marker::Xml:
                return Keep(Value::Xml(ReadRaw(length)));
            case Marker::Array:
                return ReadArray(length);
            case Marker::Object:
                // Objects get the whole header, since ReadTraits tests its flag bits at their
                // original positions.
                return ReadObject(header);
            case Marker::ByteArray:
                return ReadByteArray(length);
            case Marker::Dictionary:
                return ReadDictionary(length);
            default:
                return ReadVector(marker, length);
        }
    }

    // Bit 28 is the sign of a 29-bit integer; setting the three bits above it widens the number to
    // 32 bits. 0x1FFFFFFF becomes 0xFFFFFFFF, which is -1.
    static std::int32_t SignExtend(std::uint32_t u29) {
        return (u29 & 0x10000000u) ? static_cast<std::int32_t>(u29 | 0xE0000000u)
                                   : static_cast<std::int32_t>(u29);
    }

    std::string ReadString() {
        std::uint32_t header = ReadU29();
        if ((header & 1) == 0) {
            std::uint32_t index = header >> 1;
            if (index >= strings_.size()) Fail("string reference past its table");
            SpendText(strings_[index].size());
            return strings_[index];
        }
        std::string text = ReadRaw(header >> 1);
        // Empty text takes no table slot. Storing it would shift the index of the strings after it
        // and break later references.
        if (!text.empty()) strings_.push_back(text);
        return text;
    }

    // Reads text without touching the string table, which is why XML uses it directly. The length
    // and the text budget are checked before the copy is made, and the cursor moves last, so a
    // UTF-8 error reports where the text starts.
    std::string ReadRaw(std::uint32_t length) {
        Need(length);
        SpendText(length);
        std::string text(reinterpret_cast<const char*>(bytes_.data() + pos_), length);
        if (!IsUtf8(text)) Fail("text that is not UTF-8");
        pos_ += length;
        return text;
    }

    // For values without children, which can enter the table once they are fully read.
    Value Keep(Value v) {
        objects_.push_back(v);
        return v;
    }

    // A complex value enters the object table before its children, so a child may refer back
    // to its parent: cycles decode to references.
    template <class N, class Wrap>
    N* Enter(Value& out, Wrap wrap) {
        // The document makes the node and the value stores its pointer, so the table entry made
        // here also leads to children added later.
        N* node = doc_.Make<N>();
        out = wrap(node);
        objects_.push_back(out);
        return node;
    }

    Value ReadArray(std::uint32_t denseCount) {
        Value v;
        ArrayNode* node = Enter<ArrayNode>(v, Value::Array);
        // Named members come before the dense part, and an empty key ends them even when there are
        // none.
        for (std::string key = ReadString(); !key.empty(); key = ReadString()) {
            node->associative.push_back({std::move(key), ReadValue()});
        }
        CheckCount(denseCount, 1);
        node->dense.reserve(denseCount);
        for (std::uint32_t i = 0; i < denseCount; ++i) node->dense.push_back(ReadValue());
        return v;
    }

    Value ReadObject(std::uint32_t header) {
        // Traits come first in the stream and decide how the rest of the object is read.
        std::shared_ptr<const Traits> traits = ReadTraits(header);
        Value v;
        ObjectNode* node = Enter<ObjectNode>(v, Value::Object);
        node->traits = traits;
        if (traits->externalizable) {
            const ExternalCodec* codec = registry_.Externalizable(traits->className);
            if (codec == nullptr) Fail("externalizable class without a codec: " + traits->className);
            // The node already has its traits and its table slot, so values the codec reads may
            // refer back to it. The codec must consume exactly the body, as reading resumes where
            // it stops.
            codec->read(*this, *node);
            return v;
        }
        // Traits taken by reference may list many names while few bytes are left, so the count is
        // checked again before reserving.
        CheckCount(traits->sealedNames.size(), 1);
        node->sealedValues.reserve(traits->sealedNames.size());
        for (std::size_t i = 0; i < traits->sealedNames.size(); ++i)
            node->sealedValues.push_back(ReadValue());
        if (traits->dynamic) {
            for (std::string name = ReadString(); !name.empty(); name = ReadString()) {
                node->dynamicMembers.push_back({std::move(name), ReadValue()});
            }
        }
        return v;
    }

    // Bit 1 clear means a reference: header 13 gives index 3. Otherwise bit 2 is externalizable,
    // bit 3 dynamic and the rest the number of sealed names: 0x23 is a sealed class with two
    // names.
    std::shared_ptr<const Traits> ReadTraits(std::uint32_t header) {
        if ((header & 2) == 0) {
            std::uint32_t index = header >> 2;
            if (index >= traits_.size()) Fail("traits reference past its table");
            return traits_[index];
        }
        auto traits = std::make_shared<Traits>();
        traits->externalizable = (header & 4) != 0;
        traits->dynamic = (header & 8) != 0;
        std::uint32_t sealedCount = header >> 4;
        traits->className = ReadString();
        if (!traits->externalizable) {
            CheckCount(sealedCount, 1);
            traits->sealedNames.reserve(sealedCount);
            for (std::uint32_t i = 0; i < sealedCount; ++i) traits->sealedNames.push_back(ReadString());
        }
        // The codec is looked up by the name as written; an unknown name becomes anonymous.
        if (!traits->externalizable && !registry_.Contains(traits->className)) traits->className.clear();
        // Stored after the name is settled, so objects that refer to these traits share the same
        // result.
        traits_.push_back(traits);
        return traits;
    }

    Value ReadByteArray(std::uint32_t length) {
        // Checked before the node is made, so a false length allocates nothing.
        Need(length);
        Value v;
        ByteArrayNode* node = Enter<ByteArrayNode>(v, Value::ByteArray);
        node->bytes.assign(bytes_.begin() + pos_, bytes_.begin() + pos_ + length);
        pos_ += length;
        return v;
    }

    Value ReadVector(Marker marker, std::uint32_t count) {
        Type type = marker == Marker::IntVector      ? Type::IntVector
                    : marker == Marker::UintVector   ? Type::UintVector
                    : marker == Marker::DoubleVector ? Type::DoubleVector
                                                     : Type::ObjectVector;
        Value v;
        // Enter passes just the node, so the lambda supplies the vector type that Value::Vector
        // also needs.
        VectorNode* node = Enter<VectorNode>(v, [type](VectorNode* n) { return Value::Vector(type, n); });
        node->fixed = ReadByte() != 0;
        switch (type) {
            case Type::IntVector:
            case Type::UintVector:
                // Elements of number vectors carry no marker: 4 bytes for an integer, 8 for a
                // double. Elements of an object vector are full values of at least one byte.
                CheckCount(count, 4);
                for (std::uint32_t i = 0; i < count; ++i) {
                    std::uint32_t u = ReadUint32();
                    if (type == Type::IntVector)
                        node->ints.push_back(static_cast<std::int32_t>(u));
                    else
                        node->uints.push_back(u);
                }
                break;
            case Type::DoubleVector:
                CheckCount(count, 8);
                node->doubles.reserve(count);
                for (std::uint32_t i = 0; i < count; ++i) node->doubles.push_back(ReadDouble());
                break;
            default:
                // The type name stands between the fixed flag and the elements, and must be read
                // before the count is compared with the bytes left.
                node->typeName = ReadString();
                CheckCount(count, 1);
                node->objects.reserve(count);
                for (std::uint32_t i = 0; i < count; ++i) node->objects.push_back(ReadValue());
                break;
        }
        return v;
    }

    std::uint32_t ReadUint32() {
        Need(4);
        std::uint32_t u = 0;
        for (int i = 0; i < 4; ++i) u = (u << 8) | bytes_[pos_++];
        return u;
    }

    Value ReadDictionary(std::uint32_t count) {
        Value v;
        DictionaryNode* node = Enter<DictionaryNode>(v, Value::Dictionary);
        node->weakKeys = ReadByte() != 0;
        // An entry is a key and a value, each at least a marker byte.
        CheckCount(count, 2);
        node->entries.reserve(count);
        for (std::uint32_t i = 0; i < count; ++i) {
            Value key = ReadValue();
            node->entries.emplace_back(std::move(key), ReadValue());
        }
        return v;
    }

    // A view of the caller's bytes, which must stay alive while the Reader runs.
    std::span<const std::uint8_t> bytes_;
    const ClassRegistry& registry_;
    const DecodeLimits& limits_;
    std::size_t pos_ = 0;
    std::size_t depth_ = 0;
    std::size_t textBytes_ = 0;
    Document doc_;
    std::vector<std::string> strings_;
    // Index order must match the stream: dates, XML, arrays, objects, byte arrays, vectors and
    // dictionaries take a slot as they are met; strings and plain scalars do not.
    std::vector<Value> objects_;
    std::vector<std::shared_ptr<const Traits>> traits_;
};

}  // namespace

Document Decode(std::span<const std::uint8_t> bytes, const ClassRegistry& registry,
                const DecodeLimits& limits) {
    return Reader(bytes, registry, limits).Run();
}

Document DecodeWhole(std::span<const std::uint8_t> bytes, const ClassRegistry& registry,
                     const DecodeLimits& limits) {
    // Kept as a named object because end() is needed after Run.
    Reader reader(bytes, registry, limits);
    Document doc = reader.Run();
    if (reader.end() != bytes.size()) {
        throw DecodeError("AMF 3: " + std::to_string(bytes.size() - reader.end()) + " bytes after the value");
    }
    return doc;
}

}  // namespace amf
