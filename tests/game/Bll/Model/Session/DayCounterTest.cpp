/*
 * Runs DayCounter::Advance on sessions built by hand, with each moment passed in as milliseconds.
 * A table covers single steps around the one-day limit, a second test chains calls on one session,
 * where each call starts from the date the last counted step stored, and a third lets the report
 * throw. A counted step raises nbDayPlayedGame and moves lastAppLaunchedDate together; a refused
 * one leaves both alone.
 */
#include "game/Bll/Model/Session/DayCounter.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using Ludora::LuDate;
using Vx::DayCounter;
using Vx::Session;

constexpr double kStart = 1.7e12;
constexpr double kDay = 86'400'000;

TEST(DayCounter, AStepNeedsAFullDaySinceTheLastCountedStep) {
    struct Case {
        const char* name;
        int daysBefore;
        double elapsed;
        bool counted;
        int reports;
    };
    const Case cases[] = {
        {"a minute short of a day", 1, kDay - 60'000, false, 0},
        {"one millisecond short", 1, kDay - 1, false, 0},
        {"exactly a day", 1, kDay, true, 1},
        {"ten days away counts one step", 1, 10 * kDay, true, 1},
        {"the first step closes no day", 0, kDay, true, 0},
        {"a clock set back", 3, -kDay, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Session s;
        s.nbDayPlayedGame = c.daysBefore;
        s.lastAppLaunchedDate = LuDate{kStart};
        int reports = 0;
        // The report copies the day number while it runs, since after the call nobody could tell
        // which came first.
        int reportedDay = -1;
        EXPECT_EQ(
            DayCounter::Advance(s, kStart + c.elapsed, [&] { ++reports, reportedDay = s.nbDayPlayedGame; }),
            c.counted);
        EXPECT_EQ(s.nbDayPlayedGame, c.daysBefore + (c.counted ? 1 : 0));
        EXPECT_EQ(s.lastAppLaunchedDate, LuDate{c.counted ? kStart + c.elapsed : kStart});
        EXPECT_EQ(reports, c.reports);
        if (c.reports) {
            EXPECT_EQ(reportedDay, c.daysBefore + 1);  // counted before the report
        }
    }
}

// A start 23 h after the last step moves nothing, so the next start a few hours later counts.
TEST(DayCounter, StepsAreCountedFromTheLastStepNotFromTheLastStart) {
    // In hours from kStart: 23 is refused and the stored date stays at 0, 25 counts and is stored,
    // 48 is then only 23 later, and 49 makes the full 24.
    Session s;
    s.lastAppLaunchedDate = LuDate{kStart};
    EXPECT_FALSE(DayCounter::Advance(s, kStart + 23 * 3'600'000.0, nullptr));
    EXPECT_TRUE(DayCounter::Advance(s, kStart + 25 * 3'600'000.0, nullptr));
    EXPECT_FALSE(DayCounter::Advance(s, kStart + 48 * 3'600'000.0, nullptr));
    EXPECT_TRUE(DayCounter::Advance(s, kStart + 49 * 3'600'000.0, nullptr));
    EXPECT_EQ(s.nbDayPlayedGame, 2);

    Session missing;  // no date at all: long ago
    EXPECT_TRUE(DayCounter::Advance(missing, kStart, nullptr));
}

TEST(DayCounter, AFailedReportLeavesTheDateForTheNextStart) {
    Session s;
    // Starts at day 1 because a first step from 0 makes no report, and then nothing would throw.
    s.nbDayPlayedGame = 1;
    s.lastAppLaunchedDate = LuDate{kStart};
    EXPECT_THROW(DayCounter::Advance(s, kStart + kDay, [] { throw std::runtime_error("analytics"); }),
                 std::runtime_error);
    EXPECT_EQ(s.lastAppLaunchedDate, LuDate{kStart});
}

}  // namespace
