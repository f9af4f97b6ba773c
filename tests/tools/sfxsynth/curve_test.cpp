/*
 * Checks how a curve of time and value points is evaluated: held outside its points, linear or
 * logarithmic between them, bent, and scaled.
 */
#include "curve.h"

#include <gtest/gtest.h>

#include <cmath>

namespace sfx {
namespace {

Curve twoPoints(double v0, double v1) {
    Curve c;
    c.add(1.0, v0);
    c.add(2.0, v1);
    return c;
}

TEST(Curve, HoldsItsEndsAndInterpolatesBetween) {
    Curve c = twoPoints(100.0, 400.0);
    EXPECT_DOUBLE_EQ(c.at(0.0), 100.0);
    EXPECT_DOUBLE_EQ(c.at(3.0), 400.0);
    EXPECT_DOUBLE_EQ(c.at(1.5), 250.0);
    // In log terms the middle of 100 and 400 is sqrt(100 * 400) = 200, against 250 on the linear
    // path.
    c.setLogarithmic(true);  // an even glide in pitch passes the octave halfway
    EXPECT_NEAR(c.at(1.5), 200.0, 1e-9);
}

TEST(Curve, BendMovesEarlyAndKeepsTheEnds) {
    Curve c = twoPoints(1.0, 0.0);
    c.setBend(5.0);
    EXPECT_LT(c.at(1.5), 0.1);
    EXPECT_DOUBLE_EQ(c.at(1.0), 1.0);
    EXPECT_NEAR(c.at(2.0), 0.0, 1e-12);
}

TEST(Curve, ConstantAndScale) {
    Curve c(440.0);
    EXPECT_TRUE(c.constant());
    c.scale(0.5);
    EXPECT_DOUBLE_EQ(c.at(10.0), 220.0);
    EXPECT_FALSE(twoPoints(1.0, 2.0).constant());
}

}  // namespace
}  // namespace sfx
