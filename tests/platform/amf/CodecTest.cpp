/*
 * Checks the AMF3 encoder and decoder against handwritten bytes, round trips and damaged input.
 * Golden cases pair a builder with its exact bytes and run in both directions, while EveryMarker
 * builds one large tree that is encoded, decoded and encoded again, and also cut at every length.
 * Nodes are made through a Document and referred to by raw pointer, so a document has to stay
 * around while its values are used. All coding goes through one shared Registry, which decides
 * which class names are known and how test::Ext writes its body.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/amf/Decoder.h"
#include "platform/amf/Encoder.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Bytes from a mix of numbers and literal texts, so the golden files stay readable.
struct B {
    Bytes bytes;
    // Takes ints so that literals need no cast; each is cut to its low eight bits.
    B& operator()(std::initializer_list<int> list) {
        for (int b : list) bytes.push_back(static_cast<std::uint8_t>(b));
        return *this;
    }
    // Adds only the characters. The length header has to be written by hand before them: 0x0B for
    // "hello", as 5 * 2 + 1 = 11.
    B& operator()(std::string_view text) {
        bytes.insert(bytes.end(), text.begin(), text.end());
        return *this;
    }
};

amf::ClassRegistry& Registry() {
    static amf::ClassRegistry registry = [] {
        amf::ClassRegistry r;
        r.Register("test::Point");
        // A body of one U29 and one nested value, the way a class writes its own fields.
        r.RegisterExternalizable(
            "test::Ext",
            {[](amf::ExternalReader& in, amf::ObjectNode& o) {
                 // Reader and writer must handle the same fields in the same order. Nothing in the
                 // stream gives the length of an external body, so a mismatch would shift
                 // everything after it.
                 o.external.push_back(amf::Value::Integer(static_cast<std::int32_t>(in.ReadU29())));
                 o.external.push_back(in.ReadValue());
             },
             [](amf::ExternalWriter& out, const amf::ObjectNode& o) {
                 // at() throws std::out_of_range if the node does not hold both external values.
                 out.WriteU29(static_cast<std::uint32_t>(o.external.at(0).AsInteger()));
                 out.WriteValue(o.external.at(1));
             }});
        return r;
    }();
    return registry;
}

amf::Document Decode(const Bytes& bytes, const amf::DecodeLimits& limits = {}) {
    return amf::Decode(bytes, Registry(), limits);
}

Bytes Encode(const amf::Value& v) {
    return amf::Encode(v, Registry());
}

// The builder is a function because nodes have to be made inside the document the caller passes
// in.
struct Golden {
    const char* name;
    std::function<void(amf::Document&)> build;
    Bytes bytes;
};

amf::Value Dense(amf::Document& doc, std::vector<amf::Value> values) {
    auto* a = doc.Make<amf::ArrayNode>();
    a->dense = std::move(values);
    return amf::Value::Array(a);
}

// An integer is stored in 29 bits of two's complement, so it reaches from -2^28 to 2^28 - 1. Minus
// one has all 29 bits set and becomes FF FF FF FF; 2^28 no longer fits and is written as a double
// with marker 0x05.
std::vector<Golden> GoldenCases() {
    using amf::Value;
    // Captures the value by copy, since the builder runs long after this call has returned.
    auto single = [](Value v) { return [v](amf::Document& d) { d.root = v; }; };
    // A U29 carries seven bits in each of its first three bytes, whose top bit says that another
    // byte follows, and all eight bits in a fourth: 3 * 7 + 8 = 29. So 127 is 7F, 128 is 81 00 (1
    // * 128 + 0), and 0x200000 is the first to need four bytes.
    return {
        {"zero", single(Value::Integer(0)), B()({0x04, 0x00}).bytes},
        {"one byte max", single(Value::Integer(127)), B()({0x04, 0x7F}).bytes},
        {"two bytes min", single(Value::Integer(128)), B()({0x04, 0x81, 0x00}).bytes},
        {"two bytes max", single(Value::Integer(16383)), B()({0x04, 0xFF, 0x7F}).bytes},
        {"three bytes min", single(Value::Integer(16384)), B()({0x04, 0x81, 0x80, 0x00}).bytes},
        {"four bytes min", single(Value::Integer(0x200000)), B()({0x04, 0x80, 0xC0, 0x80, 0x00}).bytes},
        {"29-bit max", single(Value::Integer((1 << 28) - 1)), B()({0x04, 0xBF, 0xFF, 0xFF, 0xFF}).bytes},
        {"minus one", single(Value::Integer(-1)), B()({0x04, 0xFF, 0xFF, 0xFF, 0xFF}).bytes},
        {"29-bit min", single(Value::Integer(-(1 << 28))), B()({0x04, 0xC0, 0x80, 0x80, 0x00}).bytes},
        {"2^28 as double", single(Value::Integer(1 << 28)), B()({0x05, 0x41, 0xB0, 0, 0, 0, 0, 0, 0}).bytes},
        {"int32 min as double", single(Value::Integer(INT32_MIN)),
         B()({0x05, 0xC1, 0xE0, 0, 0, 0, 0, 0, 0}).bytes},
        {"date 1 ms after the epoch", single(Value::Date(1)),
         B()({0x08, 0x01, 0x3F, 0xF0, 0, 0, 0, 0, 0, 0}).bytes},
        {"strings and a reference",
         [](amf::Document& d) {
             // Headers hold a count or length times two plus one, or an index times two for a
             // reference. Three elements give 0x07, and the second "hello" is 0x00, string 0. The
             // empty string is written as 0x01, length zero, and does not enter the string table.
             d.root = Dense(d, {Value::String("hello"), Value::String("hello"), Value::String("")});
         },
         B()({0x09, 0x07, 0x01, 0x06, 0x0B})("hello")({0x06, 0x00, 0x06, 0x01}).bytes},
        {"dictionary",
         [](amf::Document& d) {
             // One entry gives the header 0x03, and the 0x00 after it says that the keys are not
             // weak.
             auto* dict = d.Make<amf::DictionaryNode>();
             dict->entries.emplace_back(Value::String("a"), Value::Integer(1));
             d.root = Value::Dictionary(dict);
         },
         B()({0x11, 0x03, 0x00, 0x06, 0x03})("a")({0x04, 0x01}).bytes},
        {"vector of String",
         [](amf::Document& d) {
             // Two elements give 0x05, and 0x00 marks the length as not fixed. The type name
             // follows as a bare string without a marker, with 6 * 2 + 1 = 0x0D as its header.
             auto* v = d.Make<amf::VectorNode>();
             v->typeName = "String";
             v->objects = {Value::String("x"), Value::Null()};
             d.root = Value::Vector(amf::Type::ObjectVector, v);
         },
         B()({0x10, 0x05, 0x00, 0x0D})("String")({0x06, 0x03})("x")({0x01}).bytes},
        {"two typed objects, the second by traits reference",
         [](amf::Document& d) {
             // The header 0x23 is 2 * 16 + 3: two sealed names in the upper bits, and the two low
             // bits for an object and traits that are both written out here. The class name and
             // the names x and y follow, then only the values.
             auto* a = d.MakeObject("test::Point", {"x", "y"});
             a->sealedValues = {Value::Integer(1), Value::Integer(2)};
             auto* b = d.Make<amf::ObjectNode>();
             // Both objects have the same traits, so these are written once. The second object
             // starts with 0x0A 0x01: a new object whose traits are reference 0.
             b->traits = a->traits;
             b->sealedValues = {Value::Integer(3), Value::Integer(4)};
             d.root = Dense(d, {Value::Object(a), Value::Object(b)});
         },
         B()({0x09, 0x05, 0x01, 0x0A, 0x23, 0x17})("test::Point")({0x03})("x")({0x03})("y")(
             {0x04, 0x01, 0x04, 0x02, 0x0A, 0x01, 0x04, 0x03, 0x04, 0x04})
             .bytes},
    };
}

TEST(AmfGolden, EncodesAndDecodesTheHandWrittenBytes) {
    for (const Golden& g : GoldenCases()) {
        SCOPED_TRACE(g.name);
        amf::Document doc;
        g.build(doc);
        EXPECT_EQ(Encode(doc.root), g.bytes);
        amf::Document back = Decode(g.bytes);
        // Encoding the result again compares whole trees without needing an equality for nodes. It
        // cannot mask an encoder error, since the line above the decoding already ties the encoder
        // to fixed bytes.
        EXPECT_EQ(Encode(back.root), g.bytes);
    }
}

TEST(AmfGolden, DecodedValuesKeepTheirTypes) {
    // Bit 28 is the sign, so the decoder has to extend it: these bytes hold 0x10000000 and must
    // come out as -268435456, not as its positive counterpart.
    EXPECT_EQ(Decode(B()({0x04, 0xC0, 0x80, 0x80, 0x00}).bytes).root.AsInteger(), -(1 << 28));
    EXPECT_EQ(Decode(B()({0x04, 0xBF, 0xFF, 0xFF, 0xFF}).bytes).root.AsInteger(), (1 << 28) - 1);
    amf::Document date = Decode(B()({0x08, 0x01, 0x3F, 0xF0, 0, 0, 0, 0, 0, 0}).bytes);
    EXPECT_EQ(date.root.type(), amf::Type::Date);
    EXPECT_EQ(date.root.AsDate(), 1.0);
    // Takes the last golden case, the two points; a case appended after it would change what is
    // decoded here.
    amf::Document points = Decode(GoldenCases().back().bytes);
    const auto& dense = points.root.AsArray()->dense;
    ASSERT_EQ(dense.size(), 2u);
    EXPECT_EQ(dense[1].AsObject()->className(), "test::Point");
    EXPECT_EQ(dense[1].AsObject()->Find("y")->AsInteger(), 4);
    EXPECT_EQ(dense[0].AsObject()->traits, dense[1].AsObject()->traits);
}

// One tree with every marker, a node shared twice and a cycle.
amf::Document EveryMarker() {
    using amf::Value;
    amf::Document d;
    // The root is made first and filled last, because its own member "self" and the object vector
    // point back to it. The third argument makes the object dynamic, so it can hold members beyond
    // x and y.
    auto* root = d.MakeObject("test::Point", {"x", "y"}, true);
    auto* ext = d.MakeObject("test::Ext", {});
    // The traits are copied before the flag is set, since one traits object can be shared by
    // several nodes.
    auto extTraits = std::make_shared<amf::Traits>(*ext->traits);
    extTraits->externalizable = true;
    ext->traits = extTraits;
    // The order is that of the registered codec: an integer for the U29, then any value.
    ext->external = {Value::Integer(300), Value::String("body")};
    auto* bytes = d.Make<amf::ByteArrayNode>();
    bytes->bytes = {0, 1, 255};
    auto* ints = d.Make<amf::VectorNode>();
    // The extremes of int32 survive here although a lone integer that large turns into a double:
    // vector elements take four plain bytes instead of a U29.
    ints->ints = {INT32_MIN, -1, 0, INT32_MAX};
    ints->fixed = true;
    auto* uints = d.Make<amf::VectorNode>();
    uints->uints = {0, UINT32_MAX};
    auto* doubles = d.Make<amf::VectorNode>();
    doubles->doubles = {0.5, -1e300, std::nan("")};
    auto* objects = d.Make<amf::VectorNode>();
    objects->typeName = "test::Point";
    objects->objects = {Value::Object(root), Value::Null()};
    auto* dict = d.Make<amf::DictionaryNode>();
    dict->weakKeys = true;
    dict->entries = {{Value::String("k"), Value::Boolean(true)}, {Value::Integer(7), Value::Object(ext)}};
    auto* array = d.Make<amf::ArrayNode>();
    array->associative = {{"key", Value::Double(2.5)}};
    // The round trip test reads these by position: 4 and 5 are the XML texts, 6 the date, 7 and 8
    // the same byte array. A new element in front would shift them.
    array->dense = {Value(),
                    Value::Null(),
                    Value::Boolean(false),
                    Value::Boolean(true),
                    Value::XmlDocument("<a/>"),
                    Value::Xml("<b/>"),
                    Value::Date(1.5e12),
                    Value::ByteArray(bytes),
                    Value::ByteArray(bytes)};
    root->sealedValues = {Value::Integer(-5), Value::Double(std::nan(""))};
    // The value "key" of the last member was already written as a name inside the array, so it
    // also exercises the string table that names and values share.
    root->dynamicMembers = {{"self", Value::Object(root)},
                            {"array", Value::Array(array)},
                            {"ints", Value::Vector(amf::Type::IntVector, ints)},
                            {"uints", Value::Vector(amf::Type::UintVector, uints)},
                            {"doubles", Value::Vector(amf::Type::DoubleVector, doubles)},
                            {"objects", Value::Vector(amf::Type::ObjectVector, objects)},
                            {"dict", Value::Dictionary(dict)},
                            {"text", Value::String("key")}};
    d.root = Value::Object(root);
    return d;
}

TEST(AmfRoundTrip, EveryMarkerSurvivesAndReEncodesToTheSameBytes) {
    amf::Document original = EveryMarker();
    Bytes first = Encode(original.root);
    amf::Document back = Decode(first);
    // Bytes are compared rather than values: NaN is unequal to itself, and a recursive comparison
    // of a tree that contains itself would not end.
    EXPECT_EQ(Encode(back.root), first);

    const amf::ObjectNode* root = back.root.AsObject();
    ASSERT_NE(root, nullptr);
    // Pointer equality, because the reference must lead to the root node itself and not to a copy.
    EXPECT_EQ(root->Find("self")->AsObject(), root);
    EXPECT_TRUE(std::isnan(root->Find("y")->AsNumber()));
    const auto& dense = root->Find("array")->AsArray()->dense;
    ASSERT_EQ(dense.size(), 9u);
    EXPECT_EQ(dense[7].AsByteArray(), dense[8].AsByteArray());
    EXPECT_EQ(dense[4].type(), amf::Type::XmlDocument);
    EXPECT_EQ(dense[5].AsText(), "<b/>");
    EXPECT_EQ(dense[6].AsDate(), 1.5e12);
    EXPECT_EQ(root->Find("ints")->AsVector()->ints.front(), INT32_MIN);
    EXPECT_TRUE(root->Find("ints")->AsVector()->fixed);
    EXPECT_EQ(root->Find("uints")->AsVector()->uints.back(), UINT32_MAX);
    const auto& entries = root->Find("dict")->AsDictionary()->entries;
    ASSERT_EQ(entries.size(), 2u);
    const amf::ObjectNode* ext = entries[1].second.AsObject();
    EXPECT_TRUE(ext->traits->externalizable);
    EXPECT_EQ(ext->external.at(0).AsInteger(), 300);
    EXPECT_EQ(ext->external.at(1).AsText(), "body");
}

TEST(AmfRegistry, UnregisteredAliasDecodesAsAnAnonymousObjectWithItsMembers) {
    amf::Document d;
    auto* o = d.MakeObject("somewhere::Unknown", {"a"});
    o->sealedValues = {amf::Value::Integer(9)};
    d.root = amf::Value::Object(o);
    amf::Document back = Decode(Encode(d.root));
    EXPECT_EQ(back.root.AsObject()->className(), "");
    EXPECT_EQ(back.root.AsObject()->Find("a")->AsInteger(), 9);
}

Bytes Repeat(Bytes head, const Bytes& unit, int times, const Bytes& tail) {
    for (int i = 0; i < times; ++i) head.insert(head.end(), unit.begin(), unit.end());
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}

TEST(AmfMalformed, EveryTruncationOfAValidFileIsACleanError) {
    Bytes valid = Encode(EveryMarker().root);
    // Starts with the empty input and stops one byte short of the whole. No prefix can be valid,
    // as the root object only ends with the last byte.
    for (std::size_t n = 0; n < valid.size(); ++n) {
        Bytes cut(valid.begin(), valid.begin() + static_cast<std::ptrdiff_t>(n));
        EXPECT_THROW(Decode(cut), amf::DecodeError) << "cut at " << n;
    }
}

TEST(AmfMalformed, DamagedInputsAreCleanErrors) {
    // The reference cases use index 1, or 0 where no traits exist yet. 0x02 is index 1 for strings
    // and objects, but a traits reference shifts by two bits, so there index 1 is 0x05.
    struct Case {
        const char* name;
        Bytes bytes;
    };
    // In the huge cases FF FF FF FF reads as 2^29 - 1, an inline count of 2^28 - 1 with almost
    // nothing behind it. The double vector is subtler: 81 01 is 129, so it announces 64 elements
    // and carries the bytes of one.
    const Case cases[] = {
        {"string reference past its table", B()({0x06, 0x02}).bytes},
        {"object reference past its table", B()({0x09, 0x02}).bytes},
        {"traits reference past its table", B()({0x0A, 0x05}).bytes},
        {"first traits reference with no traits", B()({0x0A, 0x01}).bytes},
        {"huge string length", B()({0x06, 0xFF, 0xFF, 0xFF, 0xFF}).bytes},
        {"huge dense array", B()({0x09, 0xFF, 0xFF, 0xFF, 0xFF, 0x01}).bytes},
        {"huge int vector", B()({0x0D, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0, 0, 0, 0}).bytes},
        {"huge double vector", B()({0x0F, 0x81, 0x01, 0x00, 0, 0, 0, 0, 0, 0, 0, 0}).bytes},
        {"huge dictionary", B()({0x11, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x01, 0x01}).bytes},
        {"huge sealed count", B()({0x0A, 0xFF, 0xFF, 0xFF, 0xF3, 0x01}).bytes},
        {"huge byte array", B()({0x0C, 0xFF, 0xFF, 0xFF, 0xFF}).bytes},
        {"unknown marker", B()({0x12}).bytes},
        {"unknown marker inside an array", B()({0x09, 0x03, 0x01, 0xFF}).bytes},
        {"externalizable class without a codec", B()({0x0A, 0x07, 0x03})("Z").bytes},
        {"empty input", Bytes{}},
        {"deep nesting", Repeat({}, B()({0x09, 0x03, 0x01}).bytes, 100, {0x01})},
    };
    for (const Case& c : cases) {
        EXPECT_THROW(Decode(c.bytes), amf::DecodeError) << c.name;
    }
}

// Texts must be UTF-8 wherever they stand: a value, a member or class name, a dictionary key.
TEST(AmfText, TextThatIsNotUtf8IsADecodeError) {
    struct Case {
        const char* name;
        // A hex escape takes in every hex digit after it, so text that directly follows one must
        // not begin with 0-9 or a-f.
        std::string text;
    };
    // Some of these would decode to something if only the bit patterns were followed: C0 AF to the
    // slash 0x2F, which needs one byte, ED A0 80 to the surrogate U+D800, and F4 90 80 80 to
    // U+110000, one past the last code point.
    const Case bad[] = {
        {"lone continuation byte", "a\x80"},
        {"lead byte without its continuation", "Survival_\xD4wister"},
        {"sequence cut at the end", "\xE2\x82"},
        {"overlong slash", "\xC0\xAF"},
        {"overlong three-byte form", "\xE0\x80\xAF"},
        {"surrogate", "\xED\xA0\x80"},
        {"past U+10FFFF", "\xF4\x90\x80\x80"},
        {"byte never used", "\xFF"},
    };
    // The header is a single byte, so a text must stay below 64 bytes: 63 * 2 + 1 = 127 is the
    // largest that fits.
    auto text = [](const std::string& t) { return B()({0x06, static_cast<int>(t.size() * 2 + 1)})(t).bytes; };
    for (const Case& c : bad) {
        SCOPED_TRACE(c.name);
        EXPECT_THROW(Decode(text(c.text)), amf::DecodeError);
        // { <name>: 1 } as an anonymous dynamic object, and a dictionary keyed by the text
        Bytes member =
            B()({0x0A, 0x0B, 0x01, static_cast<int>(c.text.size() * 2 + 1)})(c.text)({0x04, 1, 0x01}).bytes;
        // 0x0B is 8 + 2 + 1, a new dynamic object with new traits and no sealed names, and 0x01 is
        // its empty class name. The bad text is therefore read as a member name.
        EXPECT_THROW(Decode(member), amf::DecodeError);
        Bytes key =
            B()({0x11, 0x03, 0x00, 0x06, static_cast<int>(c.text.size() * 2 + 1)})(c.text)({0x01}).bytes;
        // The entry is complete, with null (0x01) as its value, so the text is the only thing
        // wrong.
        EXPECT_THROW(Decode(key), amf::DecodeError);
        amf::Document d;
        d.root = amf::Value::String(c.text);
        EXPECT_THROW(Encode(d.root), amf::EncodeError);
    }
    // Covers sequences of one to four bytes; the last is U+10FFFF, directly below the rejected F4
    // 90 80 80.
    for (std::string good :
         {"", "plain", "\xC3\xA9t\xC3\xA9", "\xE6\xBC\xA2", "\xF0\x9F\x98\x80", "\xF4\x8F\xBF\xBF"}) {
        EXPECT_EQ(Decode(text(good)).root.AsText(), good);
    }
}

// Each unit 09 03 01 opens an array of one element. Nine of them around a null pass a limit of 10
// and ten fail, so the innermost value counts as a level too.
TEST(AmfMalformed, NestingAtTheLimitStillDecodes) {
    amf::DecodeLimits limits;
    limits.maxDepth = 10;
    Bytes nine = Repeat({}, B()({0x09, 0x03, 0x01}).bytes, 9, {0x01});
    EXPECT_NO_THROW(Decode(nine, limits));
    Bytes ten = Repeat({}, B()({0x09, 0x03, 0x01}).bytes, 10, {0x01});
    EXPECT_THROW(Decode(ten, limits), amf::DecodeError);
}

TEST(AmfMalformed, ReferencesCannotMultiplyTextPastTheLimit) {
    amf::DecodeLimits limits;
    limits.maxTextBytes = 10000;
    std::string big(1000, 'x');
    // An array of 20 references to one 1000-byte string: 40 bytes of input, 20000 of text.
    Bytes bytes = B()({0x09, 0x29, 0x01, 0x06, 0x8F, 0x51})(big).bytes;
    // In the header above, 0x29 is 20 * 2 + 1, and 8F 51 is 15 * 128 + 81 = 2001, the length 1000
    // as an inline string. Each of the 19 references then costs two bytes but counts as another
    // 1000 bytes of text.
    bytes = Repeat(bytes, {0x06, 0x00}, 19, {});
    EXPECT_THROW(Decode(bytes, limits), amf::DecodeError);
    // Text exactly at the limit is accepted.
    limits.maxTextBytes = 20000;
    EXPECT_EQ(Decode(bytes, limits).root.AsArray()->dense.size(), 20u);
}

TEST(AmfMalformed, ACycleThroughAnArrayDecodesAsAReference) {
    // [ <reference to itself> ]
    amf::Document d = Decode(B()({0x09, 0x03, 0x01, 0x09, 0x00}).bytes);
    // This works only if an array enters the object table before its elements are read; otherwise
    // reference 0 would be unknown inside it.
    EXPECT_EQ(d.root.AsArray()->dense.at(0).AsArray(), d.root.AsArray());
    EXPECT_EQ(Encode(d.root), B()({0x09, 0x03, 0x01, 0x09, 0x00}).bytes);
}

TEST(AmfEncoder, RejectsWhatTheFormatCannotHold) {
    amf::Document d;
    auto* a = d.Make<amf::ArrayNode>();
    // An empty name marks the end of the associative part, so a member with that name cannot be
    // written.
    a->associative = {{"", amf::Value::Null()}};
    EXPECT_THROW(Encode(amf::Value::Array(a)), amf::EncodeError);
    auto* o = d.MakeObject("x", {"a", "b"});
    // Leaves one value for two sealed names. The body holds values without names, so a short list
    // would shift whatever follows.
    o->sealedValues.pop_back();
    EXPECT_THROW(Encode(amf::Value::Object(o)), amf::EncodeError);
}

}  // namespace
