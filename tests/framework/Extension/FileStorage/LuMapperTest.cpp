/*
 * Fills rows from XML attributes and collects them into lists and keyed maps. Each attribute is
 * converted by the kind of the field it names, starting from a default row, so whatever the XML
 * leaves out keeps its default. The conversion tests set one attribute at a time through
 * ApplyAttribute; the list tests go through whole documents, where the same rules apply to every
 * record.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "framework/Extension/FileStorage/LuFieldCodec.h"
#include "framework/Extension/FileStorage/LuMapper.h"

namespace {

using Ludora::LuMapper;

// A row with a field of each kind the conversion table names.
struct Row {
    // A recognisable default, to tell a value left alone from one that was set to an empty text.
    std::string text = "default";
    std::optional<std::string> maybe;
    // Differs from `maybe` only in starting with a value: a nullable text takes an attribute only
    // when it is not null beforehand.
    std::optional<std::string> maybeSet = std::string("set");
    bool flag = false;
    std::int32_t whole = 0;
    std::uint32_t natural = 0;
    double real = NAN;
    // Starts at 0 beside `real`, which starts at NaN: only here can a kept default be told from a
    // stored NaN.
    double zero = 0;
    std::optional<Ludora::LuDate> when;
    std::optional<std::vector<std::string>> list;

    static std::span<const Ludora::Field<Row>> Fields() {
        using Ludora::MakeField;
        static constexpr Ludora::Field<Row> kFields[] = {
            MakeField<&Row::text>("text"),         MakeField<&Row::maybe>("maybe"),
            MakeField<&Row::maybeSet>("maybeSet"), MakeField<&Row::flag>("flag"),
            MakeField<&Row::whole>("whole"),       MakeField<&Row::natural>("natural"),
            MakeField<&Row::real>("real"),         MakeField<&Row::zero>("zero"),
            MakeField<&Row::when>("when"),         MakeField<&Row::list>("list"),
        };
        return kFields;
    }
};

Row Apply(const char* field, const char* text) {
    Row r;
    LuMapper::ApplyAttribute(r, field, text);
    return r;
}

TEST(LuMapperConversion, EachKindFollowsTheTable) {
    struct Case {
        const char* field;
        const char* text;
        // The lambdas below capture nothing, so they convert to plain function pointers.
        bool (*holds)(const Row&);
    };
    // A flag is read as a number, cut to an integer and compared with zero: 1.5 becomes 1 and is
    // true, 0.9 becomes 0 and is false, and the word "true" is no number at all. Integers wrap
    // round: 2147483648 is 2^31 and lands on INT32_MIN, while 4294967297 is 2^32 + 1 and lands on
    // 1. Reals take the longest numeric start, so "-.5px" gives −0.5.
    const Case cases[] = {
        {"text", "abc", [](const Row& r) { return r.text == "abc"; }},
        {"text", "", [](const Row& r) { return r.text.empty(); }},
        {"maybe", "x", [](const Row& r) { return !r.maybe.has_value(); }},  // null takes nothing
        {"maybeSet", "x", [](const Row& r) { return r.maybeSet == "x"; }},
        {"flag", "1", [](const Row& r) { return r.flag; }},
        {"flag", "2", [](const Row& r) { return r.flag; }},
        {"flag", "-1", [](const Row& r) { return r.flag; }},
        {"flag", "1.5", [](const Row& r) { return r.flag; }},
        {"flag", "0", [](const Row& r) { return !r.flag; }},
        {"flag", "0.9", [](const Row& r) { return !r.flag; }},
        {"flag", "true", [](const Row& r) { return !r.flag; }},
        {"flag", "", [](const Row& r) { return !r.flag; }},
        {"whole", "12.9", [](const Row& r) { return r.whole == 12; }},
        {"whole", "-3.7", [](const Row& r) { return r.whole == -3; }},
        {"whole", "abc", [](const Row& r) { return r.whole == 0; }},
        {"whole", "2147483648", [](const Row& r) { return r.whole == INT32_MIN; }},
        {"natural", "-1", [](const Row& r) { return r.natural == UINT32_MAX; }},
        {"natural", "4294967297", [](const Row& r) { return r.natural == 1u; }},
        {"real", "2.5", [](const Row& r) { return r.real == 2.5; }},
        {"real", "-.5px", [](const Row& r) { return r.real == -0.5; }},
        {"real", "1e3", [](const Row& r) { return r.real == 1000; }},
        {"real", "abc", [](const Row& r) { return std::isnan(r.real); }},
        {"real", "inf", [](const Row& r) { return std::isnan(r.real); }},
        {"real", "1e999", [](const Row& r) { return std::isinf(r.real); }},
        {"zero", "NaN", [](const Row& r) { return r.zero == 0; }},  // "NaN" keeps the default
        {"whole", "NaN", [](const Row& r) { return r.whole == 0; }},
        {"real", "NaN", [](const Row& r) { return std::isnan(r.real); }},
        {"text", "NaN", [](const Row& r) { return r.text == "default"; }},
        {"when", "2020", [](const Row& r) { return !r.when.has_value(); }},
        {"list", "a,b", [](const Row& r) { return !r.list.has_value(); }},
    };
    for (const Case& c : cases) {
        // The check is a bare lambda, so the field and text are printed to tell which case failed.
        EXPECT_TRUE(c.holds(Apply(c.field, c.text))) << c.field << " <- \"" << c.text << "\"";
    }
}

TEST(LuMapperConversion, AnAttributeThatNamesNoFieldIsAnErrorUnlessItHoldsNaN) {
    Row r;
    EXPECT_THROW(LuMapper::ApplyAttribute(r, "missing", "1"), std::runtime_error);
    // Only the exact spelling "NaN" is skipped; in lower case it is a value like any other and the
    // unknown field is reported.
    EXPECT_THROW(LuMapper::ApplyAttribute(r, "missing", "nan"), std::runtime_error);
    // "NaN" is skipped before the field is looked up: a row may leave any column unset.
    EXPECT_NO_THROW(LuMapper::ApplyAttribute(r, "missing", "NaN"));
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_string(R"(<rows><record whole="4" missing="NaN"/></rows>)"));
    // The same exemption holds when whole records are read: the unknown column is passed over and
    // the rest of the row is filled.
    const std::vector<Row> rows = LuMapper::XmlToList<Row>(doc);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].whole, 4);
}

// A malformed text is recorded as a failure, but the document is returned all the same, so the
// test goes on.
pugi::xml_document Parse(const char* xml) {
    pugi::xml_document doc;
    EXPECT_TRUE(doc.load_string(xml));
    return doc;
}

TEST(LuMapperLists, RowsComeInDocumentOrderAndOnlyRecordsCount) {
    pugi::xml_document doc = Parse(
        "<?xml version=\"1.0\"?><Any><!-- no row --><record text=\"a\" whole=\"1\"/>"
        "<other text=\"x\"/><record text=\"b\"/><record text=\"a\" whole=\"3\"/></Any>");
    std::vector<Row> list = LuMapper::XmlToList<Row>(doc);
    // Of the five nodes under the root, the comment and the <other> element are passed over.
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[1].text, "b");
    // The second record has no such attribute, so the field keeps its default of 0.
    EXPECT_EQ(list[1].whole, 0);

    auto byText = LuMapper::XmlToDictionnary<Row>(doc, "text");
    ASSERT_EQ(byText.size(), 2u);
    EXPECT_EQ(byText.at("a").whole, 3);  // the later duplicate wins

    // The keys are 1, 0 and 3, all different, so no row replaces another, unlike the two rows with
    // text "a" above.
    auto byWhole = LuMapper::vecToDictionnary(list, "whole");
    EXPECT_EQ(byWhole.size(), 3u);
    EXPECT_EQ(byWhole.at(0).text, "b");              // a key left at its default is a key all the same
    EXPECT_EQ(byWhole.count(std::string("1")), 0u);  // integer keys are not texts
}

TEST(LuMapperLists, EmptyAndSingleRowDataSets) {
    pugi::xml_document empty = Parse("<Root/>");
    EXPECT_TRUE(LuMapper::XmlToList<Row>(empty).empty());
    EXPECT_TRUE(LuMapper::XmlToDictionnary<Row>(empty, "text").empty());
    pugi::xml_document one = Parse("<Root><record flag=\"1\"/></Root>");
    // The root element works as a source as well as the document that holds it.
    std::vector<Row> list = LuMapper::XmlToList<Row>(one.child("Root"));
    ASSERT_EQ(list.size(), 1u);
    EXPECT_TRUE(list[0].flag);
}

TEST(LuMapperLists, TheKeyMustBeATextOrAnIntegerField) {
    // A single default row is enough, as it is the kind of the key field that is refused and not
    // its value.
    std::vector<Row> list(1);
    EXPECT_THROW(LuMapper::vecToDictionnary(list, "real"), std::runtime_error);
    EXPECT_THROW(LuMapper::vecToDictionnary(list, "nothing"), std::runtime_error);
    // The first record is good, yet the unknown attribute in the second makes the whole call
    // throw, so no partial list is returned.
    pugi::xml_document bad = Parse("<Root><record text=\"a\"/><record typo=\"b\"/></Root>");
    EXPECT_THROW(LuMapper::XmlToList<Row>(bad), std::runtime_error);
}

}  // namespace
