/*
 * Checks rounding, clamping, signs, angles and random ranges, mostly at the edges: halves,
 * negative zero, NaN and swapped bounds. The random functions all draw from one static source.
 * Tests either replace it with a fixed list of fractions, to trace single results, or seed it, to
 * check repeatability and spread.
 */
#include "framework/LuTools/LuMath.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

using namespace Ludora;

namespace {
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kPi = std::numbers::pi;

// Restores the seeded generator after a test that fixes the draws.
struct FixedDraws {
    // The values are moved into the source itself, which walks through them and starts again at
    // the end. The list must not be empty, because its size is the divisor.
    explicit FixedDraws(std::vector<double> values) {
        LuMath::SetRandomSource([values = std::move(values), i = std::size_t{0}]() mutable {
            return values[i++ % values.size()];
        });
    }
    ~FixedDraws() { LuMath::SetRandomSource(nullptr); }
};
}  // namespace

// -2.125 to two places is -212.5 hundredths and goes up to -212. The largest double below 0.5 must
// give 0, although adding 0.5 to it yields 1. The double written 1.005 lies just under that value,
// so it rounds to 1. Negative places round to tens and hundreds.
TEST(LuMath, RoundTakesHalvesUpTowardPlusInfinity) {
    struct Case {
        double n;
        int places;
        double expected;
    } cases[] = {
        {2.125, 2, 2.13}, {-2.125, 2, -2.12}, {2.5, 0, 3},        {-2.5, 0, -2}, {0.49999999999999994, 0, 0},
        {-0.5, 0, 0},     {1.005, 2, 1},      {1234.5, -2, 1200}, {7, 3, 7},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(LuMath::Round(c.n, c.places), c.expected) << c.n << " " << c.places;
    EXPECT_TRUE(std::isnan(LuMath::Round(kNaN, 1)));
}

// The bounds of clamp may come in either order, and NaN gives the larger one. sign treats NaN like
// zero, and signZero turns both into 1 or -1 by its flag.
TEST(LuMath, ClampSignAndAngleRules) {
    struct Clamp {
        double value, a, b, expected;
    } clamps[] = {{5, 1, -1, 1},    {-3, -1, 1, -1},     {kNaN, -1, 1, 1},
                  {kNaN, 1, -1, 1}, {0.25, 1, -1, 0.25}, {2, 2, 2, 2}};
    for (const Clamp& c : clamps) EXPECT_EQ(LuMath::clamp(c.value, c.a, c.b), c.expected) << c.value;

    struct Sign {
        double n;
        int sign, zeroPositive, zeroNegative;
    } signs[] = {{3.5, 1, 1, 1}, {-0.1, -1, -1, -1}, {0, 0, 1, -1}, {-0.0, 0, 1, -1}, {kNaN, 0, 1, -1}};
    for (const Sign& s : signs) {
        EXPECT_EQ(LuMath::sign(s.n), s.sign) << s.n;
        EXPECT_EQ(LuMath::signZero(s.n, true), s.zeroPositive) << s.n;
        EXPECT_EQ(LuMath::signZero(s.n, false), s.zeroNegative) << s.n;
    }

    EXPECT_DOUBLE_EQ(LuMath::RadToRad360(-kPi / 2), 3 * kPi / 2);
    EXPECT_EQ(LuMath::RadToRad360(kPi / 2), kPi / 2);
    EXPECT_FALSE(std::signbit(LuMath::RadToRad360(0.0)));
    EXPECT_TRUE(std::signbit(LuMath::RadToRad360(-0.0)));  // −0 is not negative: unchanged
    EXPECT_DOUBLE_EQ(LuMath::GetAngleRad(1, 1, 1, 5), kPi / 2);
    EXPECT_DOUBLE_EQ(LuMath::GetAngleRad(0, 0, -2, 0), kPi);
    EXPECT_DOUBLE_EQ(LuMath::RadiansToDegrees(kPi / 4), 45);
    EXPECT_DOUBLE_EQ(LuMath::DegreesToRadian(-180), -kPi);
}

TEST(LuMath, RandomRangesFollowTheDrawnFraction) {
    // Each call below takes the next fraction, so adding or moving a call shifts all later
    // results. The sixth call starts again at 0.
    FixedDraws draws({0, 0.5, 0.999999999, 0.124, 0.125});
    EXPECT_DOUBLE_EQ(LuMath::RandomRange(1.4, 1.8), 1.4);
    EXPECT_DOUBLE_EQ(LuMath::RandomRange(1.4, 1.8), 1.6);
    EXPECT_LT(LuMath::RandomRange(1.4, 1.8), 1.8);
    EXPECT_EQ(LuMath::RandomRangeInt(0, 7), 0);  // 0.124 × 8 < 1
    EXPECT_EQ(LuMath::RandomRangeInt(0, 7), 1);
    EXPECT_EQ(LuMath::RandomRangeInt(-3, 3), -3);  // r = 0
    // Seven integers lie in the range: 0.5 × 7 = 3.5, floored to 3, and counted from -3 that is 0.
    EXPECT_EQ(LuMath::RandomRangeInt(-3, 3), 0);
    EXPECT_EQ(LuMath::RandomRangeInt(-3, 3), 3);  // r just below 1: the upper end is included
}

TEST(LuMath, OneSeedGivesOneSequenceAndEveryIntegerOfARangeEquallyOften) {
    LuMath::SetRandomSeed(20240611);
    std::vector<double> first;
    for (int i = 0; i < 5; ++i) first.push_back(LuMath::Random());
    LuMath::SetRandomSeed(20240611);
    for (double expected : first) EXPECT_EQ(LuMath::Random(), expected);

    constexpr int kDraws = 80000;
    std::array<int, 8> counts{};
    for (int i = 0; i < kDraws; ++i) {
        int v = LuMath::RandomRangeInt(0, 7);
        // These stop the test before an out-of-range value is used as an index.
        ASSERT_GE(v, 0);
        ASSERT_LE(v, 7);
        ++counts[static_cast<std::size_t>(v)];
    }
    // The expected count is 10000 with a tolerance of 500, over five standard deviations of about
    // 94. Rounding instead of flooring would give the two end values about half the share of the
    // others and fail here.
    for (int count : counts) EXPECT_NEAR(count, kDraws / 8, kDraws / 8 * 0.05);
    for (int i = 0; i < 1000; ++i) {
        double r = LuMath::Random();
        ASSERT_GE(r, 0);
        ASSERT_LT(r, 1);
    }
}
