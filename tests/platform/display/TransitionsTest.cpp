/*
 * Checks the easing curves that Transitions hands out by name. One test compares sampled values
 * with a table, the other checks that the listed curves start at 0 and end at 1. An unknown name
 * gives nullptr from find but a working linear curve from get.
 */
#include "platform/display/Transitions.h"

#include <gtest/gtest.h>

using display::Transitions;

TEST(Transitions, NamedCurvesAtSampleTimes) {
    struct Case {
        const char* name;
        double t, expected;
    };
    // The values can be worked out by hand: easeIn at 0.5 is 0.5 cubed, 0.125, and easeOut mirrors
    // it as 1 - 0.125. A combined curve squeezes two curves into half the time and height, so
    // easeInOut at 0.25 is 0.125 / 2 = 0.0625 and at 0.75 is 0.5 + 0.875 / 2 = 0.9375.
    const Case cases[] = {
        {"linear", 0.3, 0.3},
        {"easeIn", 0.5, 0.125},
        {"easeOut", 0.5, 0.875},
        {"easeInOut", 0.25, 0.0625},
        {"easeInOut", 0.75, 0.9375},
        {"easeOutIn", 0.25, 0.4375},
        {"easeInBack", 0.5, -0.0876975},
        {"easeOutBack", 0.5, 1.0876975},
        {"easeInOutBack", 0.25, -0.0438488},
        {"easeOutBounce", 0.5, 0.765625},
        {"easeOutBounce", 1.0, 1.0},
        {"easeInBounce", 0.5, 0.234375},
        {"easeOutElastic", 0.5, 1.015625},
        {"easeOutElastic", 0.25, 0.9116117},
        {"easeInElastic", 0.5, -0.015625},
        {"easeInElastic", 0.0, 0.0},
        {"easeInElastic", 1.0, 1.0},
    };
    for (const Case& c : cases) {
        auto fn = Transitions::find(c.name);
        ASSERT_NE(fn, nullptr) << c.name;
        EXPECT_NEAR(fn(c.t), c.expected, 1e-6) << c.name << " at " << c.t;
    }
}

TEST(Transitions, EveryCurveRunsFromZeroToOneAndUnknownNamesFallBackToLinear) {
    for (const char* name : {"linear", "easeIn", "easeOut", "easeInOut", "easeOutIn", "easeInBack", "easeOutBack",
                             "easeInOutBack", "easeOutInBack", "easeInElastic", "easeOutElastic",
                             "easeInOutElastic", "easeOutInElastic", "easeInBounce", "easeOutBounce",
                             "easeInOutBounce", "easeOutInBounce"}) {
        auto fn = Transitions::find(name);
        ASSERT_NE(fn, nullptr) << name;
        EXPECT_NEAR(fn(0), 0, 1e-9) << name;
        EXPECT_NEAR(fn(1), 1, 1e-9) << name;
    }
    EXPECT_EQ(Transitions::find("wobble"), nullptr);
    EXPECT_DOUBLE_EQ(Transitions::get("wobble")(0.4), 0.4);
}
