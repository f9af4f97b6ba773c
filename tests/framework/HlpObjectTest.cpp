/*
 * Checks how records are cloned, turned into bytes and filled from untyped objects or from other
 * records. The field tables of the record types drive all of it, matching members by name. Three
 * rules differ by route: a clone or a decode restores every field, filling from a plain object
 * leaves fields that hold null alone and reports what it cannot take, and copying between records
 * leaves them alone too but stays silent. The fixture gathers the reported errors through the
 * trace sink and keeps the AMF documents alive for the values taken from them.
 */
#include "framework/Helper/HlpObject.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "framework/Debug/LuTrace.h"
#include "framework/Extension/FileStorage/LuMapper.h"
#include "framework/Extension/FileStorage/StorageDataManager.h"
#include "platform/amf/Decoder.h"

namespace {

using Ludora::HlpObject;
using Ludora::LuDate;
using Ludora::MakeField;

// The small record nested in Whole as a single value, in a list and in a map. The comparison goes
// member by member, which lets the tests compare whole records.
struct Part {
    static constexpr std::string_view kQualifiedName = "Test.Hlp::Part";
    std::string label;
    std::int32_t n = 0;
    friend bool operator==(const Part&, const Part&) = default;
    static std::span<const Ludora::Field<Part>> Fields() {
        static constexpr Ludora::Field<Part> kFields[] = {MakeField<&Part::label>("label"),
                                                          MakeField<&Part::n>("n")};
        return kFields;
    }
};

// A field of each kind; `note`, `never` and `part` hold null by default.
struct Whole {
    static constexpr std::string_view kQualifiedName = "Test.Hlp::Whole";
    std::string name = "none";
    std::optional<std::string> note;
    std::optional<std::string> tag = std::string("t");
    bool on = false;
    std::int32_t count = 0;
    // Neither 0 nor NaN, so a conversion that gives one of these can be told from a field left
    // untouched.
    double real = 5;
    std::optional<LuDate> when = LuDate{0};
    std::optional<LuDate> never;
    std::optional<Part> part;
    std::optional<std::vector<std::string>> words = std::vector<std::string>{};
    std::optional<std::vector<Part>> list = std::vector<Part>{};
    std::map<std::string, Part> parts;
    friend bool operator==(const Whole&, const Whole&) = default;

    static std::span<const Ludora::Field<Whole>> Fields() {
        static constexpr Ludora::Field<Whole> kFields[] = {
            MakeField<&Whole::name>("name"),   MakeField<&Whole::note>("note"),
            MakeField<&Whole::tag>("tag"),     MakeField<&Whole::on>("on"),
            MakeField<&Whole::count>("count"), MakeField<&Whole::real>("real"),
            MakeField<&Whole::when>("when"),   MakeField<&Whole::never>("never"),
            MakeField<&Whole::part>("part"),   MakeField<&Whole::words>("words"),
            MakeField<&Whole::list>("list"),   MakeField<&Whole::parts>("parts"),
        };
        return kFields;
    }
};

// Every field but `never` differs from its default, so one lost on the way shows up in the
// comparison. The empty `note` must not come back as null, and the null `tag` must not come back
// as its default "t".
Whole Filled() {
    Whole w;
    w.name = "ana";
    w.note = "";
    w.tag.reset();
    w.on = true;
    w.count = -7;
    w.real = 0.25;
    w.when = LuDate{1};
    w.part = Part{"p", 1};
    w.words = std::vector<std::string>{"a", "b"};
    w.list = std::vector<Part>{{"x", 2}, {"y", 3}};
    w.parts = {{"k", Part{"z", 4}}};
    return w;
}

class HlpObjectTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Keeps only the helper's own lines, so other trace output does not upset the error
        // counts. The sink uses this fixture, which is why TearDown has to remove it.
        Ludora::LuTrace::SetTraceSink([this](std::string_view l) {
            if (l.find("[HlpObject]") != std::string_view::npos) errors.emplace_back(l);
        });
    }
    void TearDown() override { Ludora::LuTrace::SetTraceSink(nullptr); }

    // A plain (untyped) object with these members, in a document the test keeps.
    const amf::Value& Plain(std::vector<amf::Member> members) {
        // The result refers into `docs` and holds only until the next Plain or Texts call makes
        // that vector grow, so callers use or copy it at once.
        docs.emplace_back();
        amf::Document& doc = docs.back();
        amf::ObjectNode* node = doc.MakeObject("", {}, true);
        // The members go in as dynamic ones, since the object was made without any declared names.
        node->dynamicMembers = std::move(members);
        doc.root = amf::Value::Object(node);
        return doc.root;
    }
    // An object vector of texts, in a document of its own that is kept for the length of the test.
    amf::Value Texts(std::vector<std::string> texts) {
        amf::VectorNode* node = docs.emplace_back().Make<amf::VectorNode>();
        for (auto& t : texts) node->objects.push_back(amf::Value::String(std::move(t)));
        return amf::Value::Vector(amf::Type::ObjectVector, node);
    }

    std::vector<std::string> errors;
    std::vector<amf::Document> docs;
};

TEST_F(HlpObjectTest, ARecordsCloneAndItsBytesGiveBackEveryField) {
    const Whole w = Filled();
    EXPECT_EQ(HlpObject::clone(w), w);
    const std::vector<std::uint8_t> bytes = HlpObject::ObjectToByteArray(w);
    ASSERT_FALSE(bytes.empty());
    EXPECT_EQ(bytes[0], 0x0A);  // one AMF 3 object
    // Starts from the defaults, so decoding has to fill fields that hold null and also clear
    // `tag`, which holds "t". The decoded document is a temporary that lasts until the end of the
    // statement, long enough for the fields to be taken from its root.
    Whole back;
    Ludora::LuAmfMapping::FromAmf(back, amf::Decode(bytes, Ludora::StorageDataManager::aliases()).root);
    EXPECT_EQ(back, w);
}

// Both objects carry an alias, but only one of them is registered. The copy of the other loses its
// class name and keeps its members.
TEST_F(HlpObjectTest, AValuesCloneIsTypedOnlyUnderARegisteredAlias) {
    Ludora::StorageDataManager::RegisterClassAlias<Whole>();
    for (const char* alias : {"Test.Hlp::Whole", "Test.Hlp::NeverRegistered"}) {
        amf::Document doc;
        amf::ObjectNode* node = doc.MakeObject(alias, {"name"});
        // Sealed values follow the order of the names given to MakeObject, so index 0 is "name".
        node->sealedValues[0] = amf::Value::String("ana");
        doc.root = amf::Value::Object(node);
        const amf::Document copy = HlpObject::clone(doc.root);
        ASSERT_NE(copy.root.AsObject(), nullptr) << alias;
        // The copy must have a node of its own; sharing the source's node would tie it to the
        // source document.
        EXPECT_NE(copy.root.AsObject(), node) << alias;
        EXPECT_EQ(copy.root.AsObject()->className(), alias == std::string("Test.Hlp::Whole") ? alias : "");
        ASSERT_NE(copy.root.AsObject()->Find("name"), nullptr) << alias;
        EXPECT_EQ(copy.root.AsObject()->Find("name")->AsText(), "ana") << alias;
    }
}

// Fields that hold null are skipped without an error, even when the value would fit, as `note` and
// `never` show. A field that is filled converts by its own kind, and a value it cannot take leaves
// the default in place and is reported once.
TEST_F(HlpObjectTest, APlainObjectFillsTheFieldsThatAreNotNull) {
    const double kMillennium = 946684800000;  // 2000-01-01T00:00:00Z
    // One member is set per case. A null `holds` means that `when` must equal kMillennium, and
    // `error` tells whether exactly one error line is expected or none.
    struct Case {
        const char* name;
        amf::Value value;
        bool (*holds)(const Whole&);
        bool error;
    };
    // A number accepts texts: an empty one gives 0, while null and "abc" give NaN without an
    // error. A date without a time is read as UTC, and 01:30 at +01:30 is midnight UTC, the same
    // instant. 30 February is refused and not moved into March. An integer field drops the
    // fraction towards zero, -4.9 to -4, but takes no text. A flag takes no number, and a plain
    // text field takes no null, since it has no way to hold one.
    const Case cases[] = {
        {"real", amf::Value::Integer(0), [](const Whole& w) { return w.real == 0; }, false},
        {"real", amf::Value::String(""), [](const Whole& w) { return w.real == 0; }, false},
        {"real", amf::Value::Null(), [](const Whole& w) { return std::isnan(w.real); }, false},
        {"real", amf::Value::String("2.5"), [](const Whole& w) { return w.real == 2.5; }, false},
        {"real", amf::Value::Double(7.25), [](const Whole& w) { return w.real == 7.25; }, false},
        {"real", amf::Value::String("abc"), [](const Whole& w) { return std::isnan(w.real); }, false},
        {"when", amf::Value::String("2000-01-01"), nullptr, false},
        {"when", amf::Value::String("2000-01-01T00:00:00Z"), nullptr, false},
        {"when", amf::Value::String("2000-01-01T01:30:00+01:30"), nullptr, false},
        {"when", amf::Value::String("2000-01-01T00:00:00.250Z"),
         [](const Whole& w) { return w.when == LuDate{946684800250}; }, false},
        {"when", amf::Value::Double(12), [](const Whole& w) { return w.when == LuDate{12}; }, false},
        {"when", amf::Value::Date(34), [](const Whole& w) { return w.when == LuDate{34}; }, false},
        {"when", amf::Value::String("2000-02-30"), [](const Whole& w) { return w.when == LuDate{0}; }, true},
        {"when", amf::Value::String("yesterday"), [](const Whole& w) { return w.when == LuDate{0}; }, true},
        {"when", amf::Value::Boolean(true), [](const Whole& w) { return w.when == LuDate{0}; }, true},
        {"never", amf::Value::String("2000-01-01"), [](const Whole& w) { return !w.never; }, false},
        {"note", amf::Value::String("x"), [](const Whole& w) { return !w.note; }, false},
        {"part", amf::Value::Null(), [](const Whole& w) { return !w.part; }, false},
        {"tag", amf::Value::String("x"), [](const Whole& w) { return w.tag == "x"; }, false},
        {"tag", amf::Value::Integer(3), [](const Whole& w) { return w.tag == "t"; }, true},
        {"name", amf::Value::String("ana"), [](const Whole& w) { return w.name == "ana"; }, false},
        {"name", amf::Value::Null(), [](const Whole& w) { return w.name == "none"; }, true},
        {"on", amf::Value::Boolean(true), [](const Whole& w) { return w.on; }, false},
        {"on", amf::Value::Integer(1), [](const Whole& w) { return !w.on; }, true},
        {"count", amf::Value::Integer(4), [](const Whole& w) { return w.count == 4; }, false},
        {"count", amf::Value::Double(-4.9), [](const Whole& w) { return w.count == -4; }, false},
        {"count", amf::Value::String("4"), [](const Whole& w) { return w.count == 0; }, true},
        {"words", Texts({"a", "b"}),
         [](const Whole& w) {
             return w.words == std::vector<std::string>{"a", "b"};
         },
         false},
        {"missing", amf::Value::Integer(1), [](const Whole& w) { return w == Whole{}; }, true},
    };
    for (const Case& c : cases) {
        // The sink adds to one list for the whole test, so the count has to restart with each
        // case.
        errors.clear();
        // Each case gets a new record, so a field it does not touch still holds its default.
        const Whole w = HlpObject::ObjectToNewTypedObject<Whole>(Plain({{c.name, c.value}}));
        if (c.holds) {
            // The index is printed as well because many cases share a field name.
            EXPECT_TRUE(c.holds(w)) << c.name << " (case " << (&c - cases) << ")";
        } else {
            EXPECT_EQ(w.when, LuDate{kMillennium}) << c.name << " (case " << (&c - cases) << ")";
        }
        EXPECT_EQ(errors.size(), c.error ? 1u : 0u) << c.name << " (case " << (&c - cases) << ")";
    }
}

TEST_F(HlpObjectTest, AnErrorOnOneNameLeavesTheOthersToBeTaken) {
    // Members are taken in the order given. The first and the third fail, and the ones after each
    // of them must still arrive, so the errors are recorded and not thrown.
    const Whole w = HlpObject::ObjectToNewTypedObject<Whole>(Plain({{"missing", amf::Value::Integer(1)},
                                                                    {"count", amf::Value::Integer(3)},
                                                                    {"on", amf::Value::String("yes")},
                                                                    {"name", amf::Value::String("ana")}}));
    EXPECT_EQ(w.count, 3);
    EXPECT_EQ(w.name, "ana");
    EXPECT_FALSE(w.on);
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0], "Error: [Error];[HlpObject];the record has no field named missing");
}

TEST_F(HlpObjectTest, VecToVecMakesOneRecordPerPlainObjectInOrder) {
    // Each object sets only one member and the other keeps its default. The null entry is not
    // dropped but gives a default record, so positions in the result match those in the list.
    const std::vector<amf::Value> list = {Plain({{"label", amf::Value::String("a")}}),
                                          Plain({{"n", amf::Value::Integer(2)}}), amf::Value::Null()};
    EXPECT_EQ(Ludora::LuMapper::vecToVec<Part>(list), (std::vector<Part>{{"a", 0}, {"", 2}, {"", 0}}));
}

// Another record with some of Whole's names, one of them of another kind.
struct Patch {
    // `on` is a text here and a flag in Whole, and Whole has no `absent`. Every other name fits by
    // kind, though `note` meets a null in the destination.
    std::string name = "patched";
    std::int32_t count = 9;
    std::optional<std::string> note = std::string("n");
    std::string on = "yes";
    std::string absent = "a";
    static std::span<const Ludora::Field<Patch>> Fields() {
        static constexpr Ludora::Field<Patch> kFields[] = {
            MakeField<&Patch::name>("name"), MakeField<&Patch::count>("count"),
            MakeField<&Patch::note>("note"), MakeField<&Patch::on>("on"),
            MakeField<&Patch::absent>("absent")};
        return kFields;
    }
};

TEST_F(HlpObjectTest, CopyPropertiesValueSkipsNullDestinationsAndWhatDoesNotFit) {
    Whole w;
    // Unlike filling from a plain object, a name the destination lacks or a kind that does not fit
    // is passed over without an error line.
    HlpObject::CopyPropertiesValue(Patch{}, w);
    EXPECT_EQ(w.name, "patched");
    EXPECT_EQ(w.count, 9);
    EXPECT_FALSE(w.note);  // it held null
    EXPECT_FALSE(w.on);    // a text does not fit a flag
    EXPECT_TRUE(errors.empty());

    Whole copy;
    // Only a null in the destination protects a field. A null in the source is copied like any
    // other value, so `tag` loses its "t" here, which is why it needs no correction in `expected`.
    HlpObject::CopyPropertiesValue(Filled(), copy);
    Whole expected = Filled();
    expected.note.reset();  // held null in the destination: left alone
    expected.part.reset();
    EXPECT_EQ(copy, expected);
}

}  // namespace
