/*
 * Checks the files compiled into the program against the fixture files on disk: each member found
 * by name must hold the same bytes, the list must be sorted by member name, and any other name
 * must find nothing.
 */
#include "assets/Embedded.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace {

const std::filesystem::path kFixtures = VX_FIXTURE_DIR;

// Binary mode and stream buffer iterators take the bytes as they are; formatted reading would skip
// white space.
std::vector<unsigned char> readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(Embedded, EveryMemberHoldsItsFileByteForByte) {
    const std::pair<const char*, const char*> cases[] = {{"Empty", "empty.bin"},
                                                         {"AllBytes", "all-bytes.bin"},
                                                         {"Large", "large.bin"},
                                                         {"Spaced", "with space.txt"}};
    for (const auto& [member, file] : cases) {
        SCOPED_TRACE(member);
        const embedded::File* found = embedded::find(member);
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(found->member, member);
        const std::vector<unsigned char> expected = readFile(kFixtures / file);
        // The sizes have to match first, since std::equal below reads as many embedded bytes as
        // the fixture has.
        ASSERT_EQ(found->bytes.size(), expected.size());
        EXPECT_TRUE(std::equal(expected.begin(), expected.end(), found->bytes.begin()));
    }
    // These sizes make sure that the fixtures really cover a file of over 5 MiB and an empty one.
    EXPECT_GT(embedded::find("Large")->bytes.size(), 5u * 1024 * 1024);
    EXPECT_EQ(embedded::find("Empty")->bytes.size(), 0u);
}

TEST(Embedded, FilesAreSortedByMemberName) {
    std::vector<std::string_view> names;
    for (const embedded::File& f : embedded::files()) names.push_back(f.member);
    EXPECT_EQ(names, (std::vector<std::string_view>{"AllBytes", "Empty", "Large", "Spaced"}));
}

TEST(Embedded, FindAnswersNullForAnyOtherName) {
    // Near misses for a search in a sorted list: wrong case, a prefix, a trailing blank, a longer
    // name, and names that sort after the last member or before the first.
    for (const char* name : {"", "large", "Larg", "Large ", "Largest", "Zzz", "AAA"}) {
        EXPECT_EQ(embedded::find(name), nullptr) << "'" << name << "'";
    }
}

}  // namespace
