/*
 * Turns records into AMF values and back through their field tables, and checks what survives. The
 * round trips go through the encoder and decoder, while the other tests inspect or hand-build the
 * value tree to see how aliases are written and how mismatched input is read. Each record lists
 * its fields in Fields() and its alias in kQualifiedName. An alias reaches the output only if the
 * ClassRegistry knows it, so every test chooses its own registry.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "framework/Extension/FileStorage/LuFieldCodec.h"
#include "platform/amf/Decoder.h"
#include "platform/amf/Encoder.h"

namespace {

using Ludora::LuAmfMapping;
using Ludora::LuDate;

struct Inner {
    static constexpr std::string_view kQualifiedName = "Test.Model::Inner";
    std::int32_t id = 0;
    std::string name;
    // Needed by ExpectSame, which compares optionals, vectors and maps of Inner as wholes.
    bool operator==(const Inner&) const = default;

    static std::span<const Ludora::Field<Inner>> Fields() {
        // The returned span only points at this array, so it must be static to outlive the call.
        static constexpr Ludora::Field<Inner> kFields[] = {Ludora::MakeField<&Inner::id>("id"),
                                                           Ludora::MakeField<&Inner::name>("name")};
        return kFields;
    }
};

// A record with a field of every kind.
struct Outer {
    static constexpr std::string_view kQualifiedName = "Test.Model::Outer";
    bool flag = false;
    // The default is not zero, so a zero that got lost on the way would come back as 7 and be
    // noticed.
    std::int32_t whole = 7;
    std::uint32_t natural = 0;
    // NaN is the unset state of a Number here, and a trip must bring it back as NaN.
    double real = NAN;
    std::string text = "t";
    std::optional<std::string> maybe;
    std::optional<LuDate> when;
    std::optional<Inner> inner;
    std::optional<std::vector<Inner>> inners;
    std::optional<std::vector<std::string>> texts;
    std::map<std::string, Inner> byName;

    static std::span<const Ludora::Field<Outer>> Fields() {
        using Ludora::MakeField;
        static constexpr Ludora::Field<Outer> kFields[] = {
            MakeField<&Outer::flag>("flag"),       MakeField<&Outer::whole>("whole"),
            MakeField<&Outer::natural>("natural"), MakeField<&Outer::real>("real"),
            MakeField<&Outer::text>("text"),       MakeField<&Outer::maybe>("maybe"),
            MakeField<&Outer::when>("when"),       MakeField<&Outer::inner>("inner"),
            MakeField<&Outer::inners>("inners"),   MakeField<&Outer::texts>("texts"),
            MakeField<&Outer::byName>("byName"),
        };
        return kFields;
    }
};

// Compares field by field, because NaN is not equal to itself: two records with an unset `real`
// would never match under a plain ==.
void ExpectSame(const Outer& a, const Outer& b) {
    EXPECT_EQ(a.flag, b.flag);
    EXPECT_EQ(a.whole, b.whole);
    EXPECT_EQ(a.natural, b.natural);
    EXPECT_TRUE(a.real == b.real || (std::isnan(a.real) && std::isnan(b.real)));
    EXPECT_EQ(a.text, b.text);
    EXPECT_EQ(a.maybe, b.maybe);
    EXPECT_EQ(a.when, b.when);
    EXPECT_EQ(a.inner, b.inner);
    EXPECT_EQ(a.inners, b.inners);
    EXPECT_EQ(a.texts, b.texts);
    EXPECT_EQ(a.byName, b.byName);
}

amf::ClassRegistry Aliases(std::initializer_list<const char*> names) {
    amf::ClassRegistry r;
    for (const char* n : names) r.Register(n);
    return r;
}

// The same registry must serve writing, encoding and decoding. The result starts as a default
// Outer, so a field missing from the data shows up as its default and not as the value sent.
Outer RoundTrip(const Outer& in, const amf::ClassRegistry& aliases) {
    amf::Document doc;
    Ludora::LuAmfOut out(doc, aliases);
    doc.root = LuAmfMapping::ToAmf(in, out);
    amf::Document back = amf::Decode(amf::Encode(doc.root, aliases), aliases);
    Outer result;
    EXPECT_TRUE(LuAmfMapping::FromAmf(result, back.root));
    return result;
}

TEST(LuAmfMapping, EveryKindSurvivesARoundTripWithNullsEmptiesAndNaN) {
    amf::ClassRegistry aliases = Aliases({"Test.Model::Outer", "Test.Model::Inner", "String"});
    Outer full;
    full.flag = true;
    // AMF3 integers have 29 bits and reach down to −2^28 = −268435456; this is one below.
    full.whole = -(1 << 28) - 1;  // written as a double, read back as an int
    // Also beyond the 29-bit range, and beyond a signed 32-bit int.
    full.natural = UINT32_MAX;
    full.real = -0.25;
    full.text = "";
    full.maybe = "";  // "" and null differ
    full.when = LuDate{1};
    full.inner = Inner{5, "five"};
    full.inners = std::vector<Inner>{{1, "a"}, {2, "b"}};
    full.texts = std::vector<std::string>{"x", ""};
    full.byName = {{"k1", {1, "one"}}, {"k2", {2, "two"}}};
    ExpectSame(RoundTrip(full, aliases), full);

    Outer empty;  // nulls, NaN and empty lists
    // Replaces the default 7, so a writer that skipped zeros would fail the comparison.
    empty.whole = 0;
    empty.inners = std::vector<Inner>{};
    empty.texts = std::vector<std::string>{};
    Outer back = RoundTrip(empty, aliases);
    ExpectSame(back, empty);
    EXPECT_FALSE(back.maybe.has_value());
    // An empty list stays an empty list and does not turn into null.
    EXPECT_TRUE(back.inners.has_value());
    EXPECT_FALSE(back.inner.has_value());
}

TEST(LuAmfMapping, AliasesAreWrittenOnlyOnceRegistered) {
    Outer o;
    // The lists must be set, though empty: a null one would give no vector whose type name could
    // be read.
    o.inners = std::vector<Inner>{};
    o.texts = std::vector<std::string>{};
    // The names are copied into strings before the document that owns the nodes goes away.
    auto written = [&](const amf::ClassRegistry& aliases) {
        amf::Document doc;
        Ludora::LuAmfOut out(doc, aliases);
        amf::Value v = LuAmfMapping::ToAmf(o, out);
        const amf::ObjectNode* node = v.AsObject();
        return std::vector<std::string>{node->className(), node->Find("inners")->AsVector()->typeName,
                                        node->Find("texts")->AsVector()->typeName};
    };
    EXPECT_EQ(written(Aliases({})), (std::vector<std::string>{"", "", ""}));
    EXPECT_EQ(written(Aliases({"Test.Model::Outer", "Test.Model::Inner", "String"})),
              (std::vector<std::string>{"Test.Model::Outer", "Test.Model::Inner", "String"}));
}

TEST(LuAmfMapping, ReadingStartsFromDefaultsAndTakesWhatFits) {
    amf::Document d;
    amf::ObjectNode* o = d.MakeObject("", {"whole", "real", "text", "unknown"}, true);
    // Values match the sealed names by position: whole 12.9, real 3, text 4, unknown null. The
    // name without a field must be ignored without an error.
    o->sealedValues = {amf::Value::Double(12.9), amf::Value::Integer(3), amf::Value::Integer(4),
                       amf::Value::Null()};
    auto* list = d.Make<amf::ArrayNode>();
    // The class name is not Inner's, and the item is still read as one, because members are
    // matched by name.
    amf::ObjectNode* item = d.MakeObject("Other::Type", {"id"});
    item->sealedValues = {amf::Value::Integer(9)};
    // One object, one integer and one null: only the object becomes an entry.
    list->dense = {amf::Value::Object(item), amf::Value::Integer(1), amf::Value::Null()};
    auto* dict = d.Make<amf::DictionaryNode>();
    // The same item under an integer key and under a text key; only "ok" gets into the map.
    dict->entries = {{amf::Value::Integer(1), amf::Value::Object(item)},
                     {amf::Value::String("ok"), amf::Value::Object(item)}};
    // Dynamic members are read like sealed ones, and a plain array is accepted for a field that is
    // written as a typed vector.
    o->dynamicMembers = {{"inners", amf::Value::Array(list)},
                         {"byName", amf::Value::Dictionary(dict)},
                         {"natural", amf::Value::Double(-1)}};

    Outer r;
    ASSERT_TRUE(LuAmfMapping::FromAmf(r, amf::Value::Object(o)));
    EXPECT_EQ(r.whole, 12);            // a double into an int drops its fraction
    EXPECT_EQ(r.real, 3.0);            // an integer into a Number
    EXPECT_EQ(r.text, "t");            // an integer does not fit a text: the default stays
    EXPECT_EQ(r.natural, UINT32_MAX);  // modulo 2^32
    EXPECT_FALSE(r.flag);              // absent members keep their defaults
    ASSERT_TRUE(r.inners.has_value());
    EXPECT_EQ(*r.inners, (std::vector<Inner>{{9, ""}}));  // what is not an object is no entry
    EXPECT_EQ(r.byName.size(), 1u);                       // keys that are not texts are skipped
    // A value that is not an object is answered with false instead of an exception.
    EXPECT_FALSE(LuAmfMapping::FromAmf(r, amf::Value::Integer(1)));
}

}  // namespace
