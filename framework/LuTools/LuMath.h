#pragma once
// Random ranges, rounding, angles and clamping. Angles are radians.
//
// Every random draw of the program goes through Random(), one source for the whole program. Left
// alone it is seeded once from the system's entropy at its first draw. A test or a replay fixes
// every draw by calling SetRandomSeed(seed) before the draws it cares about (the same seed always
// gives the same sequence, on every platform), or replaces the draws outright with
// SetRandomSource. Tests that draw must do one or the other.
#include <cstdint>
#include <functional>
#include <numbers>

namespace Ludora {

class LuMath {
  public:
    static constexpr double RAD_180 = std::numbers::pi;
    static constexpr double RAD_90 = std::numbers::pi / 2;
    static constexpr double RAD_45 = std::numbers::pi / 4;

    // A uniform draw in [0, 1).
    static double Random();
    static void SetRandomSeed(std::uint64_t seed);
    // Every later draw returns what `source` returns (it must stay within [0, 1)); null goes back
    // to the seeded generator where it stood.
    static void SetRandomSource(std::function<double()> source);

    // Halves go up toward +∞: Round(2.5, 0) is 3, Round(-2.5, 0) is -2.
    static double Round(double n, int places);
    // lo + (hi − lo) × r: hi itself never.
    static double RandomRange(double lo, double hi);
    // From min to max, both included, each equally likely.
    static int RandomRangeInt(int min, int max);
    static double RadiansToDegrees(double a) { return a * 180 / std::numbers::pi; }
    static double DegreesToRadian(double d) { return d * std::numbers::pi / 180; }
    // The direction from point 1 to point 2, in [−π, π].
    static double GetAngleRad(double x1, double y1, double x2, double y2);
    // The bounds in either order; a NaN value gives the larger bound.
    static double clamp(double value, double a, double b);
    // 1, −1, or 0 for 0 and NaN.
    static int sign(double n);
    // 1 or −1; 0 and NaN give 1 when zeroValuePositive, else −1.
    static int signZero(double n, bool zeroValuePositive);
    // 2π + a for a negative angle, the angle otherwise.
    static double RadToRad360(double a);
    static double RadToRad2PI(double a) { return RadToRad360(a); }
    // Density-independent pixels to pixels at the screen's dots per inch.
    static double DpToPx(double v);
};

}  // namespace Ludora
