/*
 * Checks how a millisecond count becomes text, up to the largest 32-bit value: 4294967295 ms is 49
 * days and 17:02:47.295, and the 49 days do not show.
 */
#include "framework/Helper/HlpTime.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

using namespace Ludora;

TEST(HlpTime, MsToStringPadsEveryFieldAndDropsWholeDays) {
    struct Case {
        std::uint32_t ms;
        std::string expected;
    } cases[] = {
        {0, "00h :00m :00s :0000ms"},           {3723004, "01h :02m :03s :0004ms"},
        {59999, "00h :00m :59s :0999ms"},       {86400000 + 61000, "00h :01m :01s :0000ms"},
        {4294967295u, "17h :02m :47s :0295ms"},
    };
    for (const Case& c : cases) EXPECT_EQ(HlpTime::MsToString(c.ms), c.expected) << c.ms;
}
