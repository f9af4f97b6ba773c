#include "game/Dal/Analytics/DayCounter.h"

#include <gtest/gtest.h>

using Vx::CountDayStep;

TEST(DayCounter, OneStepPerStartAfterTwentyFourHoursSinceTheLastStep) {
    constexpr double kDay = Vx::kDayMilliseconds;
    constexpr double kLast = 1'700'000'000'000.0;
    struct Case {
        const char* name;
        double now;
        std::optional<double> last;
        int before;
        bool counted;
        int after;
        std::optional<int> reportDay;
    };
    const Case cases[] = {
        {"23 h 59 min", kLast + kDay - 60'000, kLast, 3, false, 3, std::nullopt},
        {"exactly one day", kLast + kDay, kLast, 3, true, 4, 3},
        {"first step of a new profile", kLast + kDay, kLast, 0, true, 1, std::nullopt},
        {"second step reports day 1", kLast + kDay, kLast, 1, true, 2, 1},
        {"ten days away count one", kLast + 10 * kDay, kLast, 5, true, 6, 5},
        {"clock set back", kLast - kDay, kLast, 5, false, 5, std::nullopt},
        {"no step date yet", kLast, std::nullopt, 0, true, 1, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Vx::DayStep step = CountDayStep(c.now, c.last, c.before);
        EXPECT_EQ(step.counted, c.counted);
        EXPECT_EQ(step.nbDayPlayedGame, c.after);
        EXPECT_EQ(step.reportDay, c.reportDay);
        // The date moves only with a step, to the time of this start.
        EXPECT_EQ(step.lastAppLaunchedDate, c.counted ? c.now : c.last.value_or(0));
    }
}
