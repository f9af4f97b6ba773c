/*
 * Writes a value tree as AMF 3 bytes. WriteValue guards the depth and WriteAny emits the marker
 * and body for the type, returning to WriteValue for children. Strings, nodes and traits are
 * numbered as they are first written, and a repeat becomes a reference to that number. The
 * numbering has to match what a reader counts, so a change to when an entry is added must be made
 * on both sides. Faults raise EncodeError, and the partial output is dropped with the Writer.
 */
#include "platform/amf/Encoder.h"

#include <bit>
#include <string>
#include <unordered_map>

#include "platform/amf/Marker.h"
#include "platform/amf/Utf8.h"

namespace amf {
namespace {

// Codecs receive this object as their ExternalWriter, so what they write goes to the same buffer
// and shares the reference tables.
class Writer final : public ExternalWriter {
  public:
    explicit Writer(const ClassRegistry& registry) : registry_(registry) { out_.reserve(1024); }

    // Empties the buffer, so call it last.
    std::vector<std::uint8_t> Take() { return std::move(out_); }

    void WriteByte(std::uint8_t b) override { out_.push_back(b); }

    void WriteU29(std::uint32_t u) override {
        // Values above 29 bits have no encoding. Lengths and references pass through here as well,
        // so an index that has grown too large is also caught.
        if (u > kU29Max) throw EncodeError("AMF 3: value too large for a U29");
        if (u < 0x80) {
            WriteByte(static_cast<std::uint8_t>(u));
        } else if (u < 0x4000) {
            // High bits go first, and a set top bit says that another byte follows: 200 becomes 81
            // 48.
            WriteByte(static_cast<std::uint8_t>((u >> 7) | 0x80));
            WriteByte(static_cast<std::uint8_t>(u & 0x7F));
        } else if (u < 0x200000) {
            WriteByte(static_cast<std::uint8_t>((u >> 14) | 0x80));
            WriteByte(static_cast<std::uint8_t>(((u >> 7) & 0x7F) | 0x80));
            WriteByte(static_cast<std::uint8_t>(u & 0x7F));
        } else {
            // The fourth byte has no continuation bit and carries 8 bits, so the shifts are 22, 15
            // and 8 rather than multiples of 7.
            WriteByte(static_cast<std::uint8_t>((u >> 22) | 0x80));
            WriteByte(static_cast<std::uint8_t>(((u >> 15) & 0x7F) | 0x80));
            WriteByte(static_cast<std::uint8_t>(((u >> 8) & 0x7F) | 0x80));
            WriteByte(static_cast<std::uint8_t>(u & 0xFF));
        }
    }

    void WriteDouble(double d) override { WriteBigEndian(std::bit_cast<std::uint64_t>(d), 8); }

    void WriteValue(const Value& v) override {
        // Trees built in code have no depth limit of their own; a runaway one must not blow the stack.
        if (++depth_ > kMaxDepth) throw EncodeError("AMF 3: value nested too deeply");
        WriteAny(v);
        --depth_;
    }

  private:
    static constexpr int kMaxDepth = 1000;

    void WriteAny(const Value& v) {
        switch (v.type()) {
            case Type::Undefined:
                return Mark(Marker::Undefined);
            case Type::Null:
                return Mark(Marker::Null);
            case Type::Boolean:
                return Mark(v.AsBoolean() ? Marker::True : Marker::False);
            case Type::Integer:
                return WriteInteger(v.AsInteger());
            case Type::Double:
                Mark(Marker::Double);
                return WriteDouble(v.AsNumber());
            case Type::String:
                Mark(Marker::String);
                return WriteString(v.AsText());
            case Type::XmlDocument:
            case Type::Xml:
                return WriteXml(v);
            case Type::Date:
                // A date is never written as a reference, but a reader gives it a slot, so the
                // count must still advance. The 1 is the header of an inline value.
                Mark(Marker::Date);
                ++objectCount_;
                WriteU29(1);
                return WriteDouble(v.AsDate());
            case Type::Array:
                return WriteArray(v);
            case Type::Object:
                return WriteObject(v);
            case Type::ByteArray:
                return WriteByteArray(v);
            case Type::IntVector:
            case Type::UintVector:
            case Type::DoubleVector:
            case Type::ObjectVector:
                return WriteVector(v);
            case Type::Dictionary:
                return WriteDictionary(v);
        }
    }

    void Mark(Marker m) { WriteByte(static_cast<std::uint8_t>(m)); }

    // Sends the lowest `bytes` bytes of `bits`, most significant first.
    void WriteBigEndian(std::uint64_t bits, int bytes) {
        for (int i = bytes - 1; i >= 0; --i) WriteByte(static_cast<std::uint8_t>(bits >> (8 * i)));
    }

    void WriteInteger(std::int32_t i) {
        // Beyond 29 bits the number goes out as a double, which holds any 32-bit integer exactly.
        // 268435455 is still an integer; 268435456 is a double.
        if (i < kIntegerMin || i > kIntegerMax) {
            Mark(Marker::Double);
            return WriteDouble(i);
        }
        Mark(Marker::Integer);
        // The mask keeps the low 29 bits of the two's complement form, so -1 is written as
        // 0x1FFFFFFF.
        WriteU29(static_cast<std::uint32_t>(i) & kU29Max);
    }

    // The low bit set marks an inline length and not a reference, which leaves 28 bits for the
    // length. A length of 3 is written as 7.
    void WriteLength(std::size_t n) {
        if (n > (kU29Max >> 1)) throw EncodeError("AMF 3: length too large");
        WriteU29(static_cast<std::uint32_t>(n << 1) | 1);
    }

    void WriteString(const std::string& s) {
        if (s.empty()) return WriteU29(1);  // the empty text is never a reference
        // The size is taken before the insertion, so a new string gets the next free index,
        // counting from 0.
        auto [it, added] = strings_.try_emplace(s, static_cast<std::uint32_t>(strings_.size()));
        if (!added) return WriteU29(it->second << 1);
        WriteText(s);
    }

    // A text no reader would take back is refused rather than written.
    void WriteText(const std::string& s) {
        if (!IsUtf8(s)) throw EncodeError("AMF 3: text that is not UTF-8");
        WriteLength(s.size());
        out_.insert(out_.end(), s.begin(), s.end());
    }

    // The text is written in full each time and skips the string table, yet it takes an object
    // slot as a date does.
    void WriteXml(const Value& v) {
        Mark(v.type() == Type::Xml ? Marker::Xml : Marker::XmlDocument);
        ++objectCount_;
        WriteText(v.AsText());
    }

    // True when the node was written before: a reference is written in its place.
    bool WroteBefore(const Node* node) {
        // Nodes are compared by address, not content. The node is registered before its children
        // are written, so a cycle back to it becomes a reference instead of endless recursion. The
        // caller has already written the marker, which a reference needs too.
        auto [it, added] = objects_.try_emplace(node, objectCount_);
        if (added) {
            ++objectCount_;
            return false;
        }
        WriteU29(it->second << 1);
        return true;
    }

    void WriteMembers(const std::vector<Member>& members) {
        for (const Member& m : members) {
            // An empty name would read as the end of the list, and the members after it would be
            // taken for something else.
            if (m.name.empty()) throw EncodeError("AMF 3: a member name may not be empty");
            WriteString(m.name);
            WriteValue(m.value);
        }
        // The header of an empty string, which closes the list even when it has no members.
        WriteU29(1);
    }

    void WriteArray(const Value& v) {
        Mark(Marker::Array);
        if (WroteBefore(v.node())) return;
        const ArrayNode& a = *v.AsArray();
        // The dense length comes first, but the named members stand between it and the dense
        // elements.
        WriteLength(a.dense.size());
        WriteMembers(a.associative);
        for (const Value& e : a.dense) WriteValue(e);
    }

    void WriteTraits(const Traits& t) {
        // A reference stands for the class name, the kind and the sealed names together, so all of
        // them go into the key. A sealed class Point with x and y gives "Point|s|x|y".
        std::string key = t.className;
        key += t.externalizable ? "|e" : (t.dynamic ? "|d" : "|s");
        for (const std::string& name : t.sealedNames) (key += '|') += name;
        auto [it, added] = traits_.try_emplace(std::move(key), static_cast<std::uint32_t>(traits_.size()));
        // The low bit says the object is inline, the clear bit above it that its traits are a
        // reference: index 3 is written as 13.
        if (!added) return WriteU29((it->second << 2) | 1);
        if (t.externalizable) {
            // Inline object, inline traits and externalizable; no count or member names follow.
            WriteU29(0x07);
            return WriteString(t.className);
        }
        // Four flag bits leave 25 bits for the count.
        if (t.sealedNames.size() > (kU29Max >> 4)) throw EncodeError("AMF 3: too many sealed members");
        // 0x03 marks an inline object with inline traits and 0x0B adds the dynamic flag. Two
        // sealed names on a dynamic class give 0x2B.
        WriteU29(static_cast<std::uint32_t>(t.sealedNames.size() << 4) | (t.dynamic ? 0x0B : 0x03));
        WriteString(t.className);
        for (const std::string& name : t.sealedNames) WriteString(name);
    }

    void WriteObject(const Value& v) {
        Mark(Marker::Object);
        if (WroteBefore(v.node())) return;
        const ObjectNode& o = *v.AsObject();
        WriteTraits(*o.traits);
        if (o.traits->externalizable) {
            const ExternalCodec* codec = registry_.Externalizable(o.className());
            if (codec == nullptr)
                throw EncodeError("AMF 3: externalizable class without a codec: " + o.className());
            return codec->write(*this, o);
        }
        // A reader takes the number of values from the traits, so a mismatch would shift
        // everything written after it.
        if (o.sealedValues.size() != o.traits->sealedNames.size()) {
            throw EncodeError("AMF 3: sealed values do not match the traits of " + o.className());
        }
        for (const Value& e : o.sealedValues) WriteValue(e);
        if (o.traits->dynamic) WriteMembers(o.dynamicMembers);
    }

    void WriteByteArray(const Value& v) {
        Mark(Marker::ByteArray);
        if (WroteBefore(v.node())) return;
        const auto& bytes = v.AsByteArray()->bytes;
        WriteLength(bytes.size());
        out_.insert(out_.end(), bytes.begin(), bytes.end());
    }

    void WriteVector(const Value& v) {
        // Indexed by the distance of the type from Type::IntVector, so the order here must follow
        // that of the four vector types.
        static constexpr Marker kMarkers[] = {Marker::IntVector, Marker::UintVector, Marker::DoubleVector,
                                              Marker::ObjectVector};
        Type t = v.type();
        Mark(kMarkers[static_cast<int>(t) - static_cast<int>(Type::IntVector)]);
        if (WroteBefore(v.node())) return;
        const VectorNode& n = *v.AsVector();
        if (t == Type::IntVector) {
            WriteLength(n.ints.size());
            WriteByte(n.fixed ? 1 : 0);
            // Elements are plain 4-byte numbers without a marker, so the 29-bit range does not
            // apply: -2 is written as FF FF FF FE.
            for (std::int32_t i : n.ints) WriteBigEndian(static_cast<std::uint32_t>(i), 4);
        } else if (t == Type::UintVector) {
            WriteLength(n.uints.size());
            WriteByte(n.fixed ? 1 : 0);
            for (std::uint32_t u : n.uints) WriteBigEndian(u, 4);
        } else if (t == Type::DoubleVector) {
            WriteLength(n.doubles.size());
            WriteByte(n.fixed ? 1 : 0);
            for (double d : n.doubles) WriteDouble(d);
        } else {
            WriteLength(n.objects.size());
            WriteByte(n.fixed ? 1 : 0);
            // Goes through the string table, so a type name used before becomes a reference.
            WriteString(n.typeName);
            for (const Value& e : n.objects) WriteValue(e);
        }
    }

    void WriteDictionary(const Value& v) {
        Mark(Marker::Dictionary);
        if (WroteBefore(v.node())) return;
        const DictionaryNode& d = *v.AsDictionary();
        WriteLength(d.entries.size());
        WriteByte(d.weakKeys ? 1 : 0);
        for (const auto& [key, value] : d.entries) {
            WriteValue(key);
            WriteValue(value);
        }
    }

    const ClassRegistry& registry_;
    std::vector<std::uint8_t> out_;
    std::unordered_map<std::string, std::uint32_t> strings_;
    // Index of each node written so far, by address. The nodes must stay alive and in place during
    // the encode.
    std::unordered_map<const Node*, std::uint32_t> objects_;
    // Kept apart from the size of objects_, because dates and XML use an index without an entry
    // there. In an array holding a date and then a byte array, the indexes are 0, 1 and 2.
    std::uint32_t objectCount_ = 0;
    std::unordered_map<std::string, std::uint32_t> traits_;
    int depth_ = 0;
};

}  // namespace

std::vector<std::uint8_t> Encode(const Value& root, const ClassRegistry& registry) {
    Writer w(registry);
    w.WriteValue(root);
    return w.Take();
}

}  // namespace amf
