/*
 * Maps curve names to plain functions of a ratio through one constant table, which find() scans in
 * order and get() backs with a linear fallback. Apart from rounding, the curves start at 0 and end
 * at 1, though the Back and Elastic ones leave that range in between. The argument is not clamped
 * here, so callers keep it within [0, 1].
 */
#include "platform/display/Transitions.h"

#include <cmath>
#include <utility>

namespace display {
namespace {
constexpr double kPi = 3.14159265358979323846;
constexpr double kBack = 1.70158;

double linear(double t) { return t; }
double easeIn(double t) { return t * t * t; }
double easeOut(double t) {
    double u = t - 1;
    return u * u * u + 1;
}
double easeInBack(double t) { return t * t * ((kBack + 1) * t - kBack); }
double easeOutBack(double t) {
    double u = t - 1;
    return u * u * ((kBack + 1) * u + kBack) + 1;
}
double easeInElastic(double t) {
    // The ends are returned as they are, because the formula gives about -0.0005 at 0.
    if (t == 0 || t == 1) return t;
    const double p = 0.3, s = p / 4, u = t - 1;
    return -std::pow(2.0, 10 * u) * std::sin((u - s) * 2 * kPi / p);
}
double easeOutElastic(double t) {
    if (t == 0 || t == 1) return t;
    const double p = 0.3, s = p / 4;
    return std::pow(2.0, -10 * t) * std::sin((t - s) * 2 * kPi / p) + 1;
}
double easeOutBounce(double t) {
    const double s = 7.5625, p = 2.75;
    if (t < 1 / p) return s * t * t;
    if (t < 2 / p) {
        // Shifts t to the low point of this arc: at 1.5 / 2.75 the value is 0.75, and at both ends
        // of the arc it is 1.
        t -= 1.5 / p;
        return s * t * t + 0.75;
    }
    if (t < 2.5 / p) {
        t -= 2.25 / p;
        return s * t * t + 0.9375;
    }
    t -= 2.625 / p;
    return s * t * t + 0.984375;
}
double easeInBounce(double t) { return 1 - easeOutBounce(1 - t); }

// Combined curves: the first half runs one curve, the second half the other.
template <TransitionFn First, TransitionFn Second>
double combined(double t) {
    // At t = 0.25 First receives 0.5 and its result is halved; at t = 0.5 Second starts from 0, so
    // the halves meet at 0.5.
    return t < 0.5 ? 0.5 * First(t * 2) : 0.5 * Second(t * 2 - 1) + 0.5;
}

constexpr std::pair<std::string_view, TransitionFn> kCurves[] = {
    {"linear", linear},
    {"easeIn", easeIn},
    {"easeOut", easeOut},
    {"easeInOut", combined<easeIn, easeOut>},
    {"easeOutIn", combined<easeOut, easeIn>},
    {"easeInBack", easeInBack},
    {"easeOutBack", easeOutBack},
    {"easeInOutBack", combined<easeInBack, easeOutBack>},
    {"easeOutInBack", combined<easeOutBack, easeInBack>},
    {"easeInElastic", easeInElastic},
    {"easeOutElastic", easeOutElastic},
    {"easeInOutElastic", combined<easeInElastic, easeOutElastic>},
    {"easeOutInElastic", combined<easeOutElastic, easeInElastic>},
    {"easeInBounce", easeInBounce},
    {"easeOutBounce", easeOutBounce},
    {"easeInOutBounce", combined<easeInBounce, easeOutBounce>},
    {"easeOutInBounce", combined<easeOutBounce, easeInBounce>},
};
}  // namespace

TransitionFn Transitions::find(std::string_view name) {
    for (const auto& [n, fn] : kCurves)
        if (n == name) return fn;
    return nullptr;
}

TransitionFn Transitions::get(std::string_view name) {
    TransitionFn fn = find(name);
    return fn ? fn : linear;
}

}  // namespace display
