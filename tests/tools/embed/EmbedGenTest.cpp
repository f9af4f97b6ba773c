/*
 * Checks the steps that turn files into C++ source: reading a manifest of member names and paths,
 * refusing entries that cannot be embedded, and escaping text for string literals. Refusals arrive
 * as std::runtime_error, and its message has to name the culprit.
 */
#include "EmbedGen.h"

#include <gtest/gtest.h>

#include <fstream>

namespace embedgen {
namespace {

const std::filesystem::path kFixtures = VX_FIXTURE_DIR;
const std::filesystem::path kOut = VX_TEST_OUT_DIR;

// Gives the error's message, or an empty string when the source was generated. Every case looks
// for a non-empty text, so an entry wrongly accepted fails there.
std::string failure(const std::vector<Entry>& entries) {
    try {
        generateSource(entries, "t");
    } catch (const std::runtime_error& e) {
        return e.what();
    }
    return "";
}

TEST(EmbedGen, RefusesEntriesThatCannotBeEmbedded) {
    const auto empty = kFixtures / "empty.bin";
    struct Case {
        const char* label;
        std::vector<Entry> entries;
        const char* mentions;
    };
    const Case cases[] = {
        {"a member twice", {{"Same", empty}, {"Other", empty}, {"Same", empty}}, "Same"},
        {"a missing file", {{"Ghost", kFixtures / "no-such-file"}}, "no-such-file"},
        {"a folder", {{"Folder", kFixtures}}, "Folder"},
        {"an empty name", {{"", empty}}, "empty"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const std::string message = failure(c.entries);
        EXPECT_NE(message.find(c.mentions), std::string::npos) << message;
    }
}

TEST(EmbedGen, ManifestLinesNeedOneTab) {
    std::filesystem::create_directories(kOut);
    // The blank line is skipped, leaving two entries, and the blank inside the second path is kept
    // because only the tab separates.
    std::ofstream(kOut / "good.manifest") << "A\t/x/a.png\n\nB\t/x/b c.png\n";
    const auto entries = readManifest(kOut / "good.manifest");
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[1].member, "B");
    EXPECT_EQ(entries[1].file, "/x/b c.png");
    std::ofstream(kOut / "bad.manifest") << "A\t/x/a.png\nno tab here\n";
    EXPECT_THROW(readManifest(kOut / "bad.manifest"), std::runtime_error);
}

TEST(EmbedGen, EscapesTextForStringLiterals) {
    // Control and non-ASCII bytes become octal escapes of exactly three digits. An octal escape
    // ends there, so a digit following in the text cannot be drawn into it, as it could with a
    // hexadecimal one.
    EXPECT_EQ(cppEscape("a\"b\\c\n\t\x01\xC3"), "a\\\"b\\\\c\\n\\t\\001\\303");
}

}  // namespace
}  // namespace embedgen
