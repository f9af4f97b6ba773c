/*
 * Checks three text helpers through tables of inputs and expected results, one table per test.
 * Lengths are counted in UTF-16 units although the strings are UTF-8: "é" counts as one and "😀" as
 * two. A cut or a separator can therefore fall inside a pair, and each lone half is then written
 * as U+FFFD.
 */
#include "framework/Helper/HlpString.h"

#include <gtest/gtest.h>

#include <string>

using namespace Ludora;

TEST(HlpString, ReplaceAllGoesLeftToRightWithoutOverlapAndAnEmptyFindFillsBetweenUnits) {
    struct Case {
        std::string text, find, replacement, expected;
    } cases[] = {
        {"a-b-a", "a", "x", "x-b-x"},
        {"aaa", "aa", "b", "ba"},
        {"aXa", "a", "aa", "aaXaa"},  // a replacement holding the find is not searched again
        {"abc", "", "-", "a-b-c"},
        {"abc", "", "", "abc"},
        {"", "", "-", ""},
        {"x", "", "-", "x"},
        {"é😀", "", "|", "é|\xEF\xBF\xBD|\xEF\xBF\xBD"},  // between the two halves of the pair too
        {"none here", "zz", "y", "none here"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(HlpString::replaceAll(c.text, c.find, c.replacement), c.expected)
            << c.text << " / " << c.find;
}

// The number of missing units is the number of copies added, and a copy is the whole padding. "7"
// to length 3 lacks two units, so "ab" goes in twice and the result is five units long.
TEST(HlpString, PaddingLeftNeverCutsAndCountsUnits) {
    struct Case {
        std::string text, padding;
        unsigned length;
        std::string expected;
    } cases[] = {
        {"7", "0", 2, "07"}, {"123", "0", 2, "123"}, {"7", "ab", 3, "abab7"},
        {"", "0", 3, "000"}, {"é", "0", 2, "0é"},    {"😀", "0", 2, "😀"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(HlpString::paddingLeft(c.text, c.padding, c.length), c.expected) << c.text;
}

// The suffix counts toward the maximum: with 4 and "..", two units of text stay. A suffix longer
// than the maximum is still written whole, and a text that already fits gets none.
TEST(HlpString, CutedStringKeepsRoomForTheSuffix) {
    struct Case {
        std::string text;
        unsigned max;
        std::string suffix, expected;
    } cases[] = {
        {"abcdef", 4, "", "abcd"},      {"abcdef", 4, "..", "ab.."}, {"abcdef", 2, "...", "..."},
        {"abcd", 4, "..", "abcd"},      {"ab", 0, "", ""},           {"😀ab", 2, "", "😀"},
        {"😀ab", 1, "", "\xEF\xBF\xBD"},  // half a pair cannot be written: U+FFFD
    };
    for (const Case& c : cases)
        EXPECT_EQ(HlpString::getCutedString(c.text, c.max, c.suffix), c.expected) << c.text << " " << c.max;
}
