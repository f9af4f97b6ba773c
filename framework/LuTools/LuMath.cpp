/*
 * Holds the program's random source and the small numeric helpers. The range functions scale what
 * Random() returns, so a fixed seed or a replaced source governs them too. The generator, its
 * seeded flag and the optional source sit in one shared state, created at first use; the other
 * helpers keep no state.
 */
#include "framework/LuTools/LuMath.h"

#include <cmath>
#include <random>

#include "platform/runtime/Device.h"

namespace Ludora {
namespace {
struct RandomState {
    std::mt19937_64 generator;
    bool seeded = false;
    std::function<double()> source;
};
RandomState& randomState() {
    static RandomState s;
    return s;
}
}  // namespace

double LuMath::Random() {
    RandomState& s = randomState();
    if (s.source) return s.source();
    // Two entropy values are combined, one of them shifted into the upper 32 bits, to fill the
    // 64-bit seed. An earlier SetRandomSeed has set the flag and skips this.
    if (!s.seeded)
        SetRandomSeed((static_cast<std::uint64_t>(std::random_device{}()) << 32) ^ std::random_device{}());
    // The top 53 bits as a fraction: the same reals from the same seed whatever the library.
    return static_cast<double>(s.generator() >> 11) * 0x1.0p-53;
}

void LuMath::SetRandomSeed(std::uint64_t seed) {
    RandomState& s = randomState();
    s.generator.seed(seed);
    s.seeded = true;
}

void LuMath::SetRandomSource(std::function<double()> source) {
    randomState().source = std::move(source);
}

double LuMath::Round(double n, int places) {
    // Negative places round to the left of the point: Round(1234, -2) scales to 12.34, floors to
    // 12 and gives 1200.
    const double scale = std::pow(10.0, places);
    const double scaled = n * scale;
    // floor(x + 0.5) would round 0.49999999999999994 up; the fraction is exact.
    double whole = std::floor(scaled);
    if (scaled - whole >= 0.5) whole += 1;
    return whole / scale;
}

double LuMath::RandomRange(double lo, double hi) {
    return lo + (hi - lo) * Random();
}

int LuMath::RandomRangeInt(int min, int max) {
    // Computed in double, so that the widest int range does not overflow. For 1 to 6 the span is
    // 6, and a draw of 0.99 gives floor(5.94) + 1 = 6.
    const double span = static_cast<double>(max) - static_cast<double>(min) + 1;
    return static_cast<int>(std::floor(Random() * span) + min);
}

double LuMath::GetAngleRad(double x1, double y1, double x2, double y2) {
    return std::atan2(y2 - y1, x2 - x1);
}

double LuMath::clamp(double value, double a, double b) {
    const double lo = a < b ? a : b;
    const double hi = a < b ? b : a;
    if (!(value <= hi)) return hi;  // NaN included
    return value < lo ? lo : value;
}

int LuMath::sign(double n) {
    return n > 0 ? 1 : n < 0 ? -1 : 0;
}

int LuMath::signZero(double n, bool zeroValuePositive) {
    if (n > 0) return 1;
    if (n < 0) return -1;
    return zeroValuePositive ? 1 : -1;
}

double LuMath::RadToRad360(double a) {
    // Adds one turn at most, which is enough for what GetAngleRad returns; an angle below -2π
    // stays negative.
    return a < 0 ? 2 * std::numbers::pi + a : a;
}

double LuMath::DpToPx(double v) {
    return v / (runtime::Device::screenDpi() / 160);
}

}  // namespace Ludora
