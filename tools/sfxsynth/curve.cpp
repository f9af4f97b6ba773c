/*
 * Evaluates and rescales a breakpoint curve.
 */
#include "curve.h"

#include <algorithm>
#include <cmath>

namespace sfx {

double Curve::at(double time) const {
    if (points_.empty()) return 0.0;
    if (time <= points_.front().first) return points_.front().second;
    if (time >= points_.back().first) return points_.back().second;
    // The two checks above leave time strictly inside the curve, so both next and the point before
    // it exist.
    auto next = std::upper_bound(points_.begin(), points_.end(), time,
                                 [](double t, const auto& p) { return t < p.first; });
    const auto& [t1, v1] = *next;
    const auto& [t0, v0] = *(next - 1);
    double u = (time - t0) / (t1 - t0);
    // Bends the fraction but keeps its ends at 0 and 1: with bend 2, u = 0.5 becomes 0.632 / 0.865
    // = 0.73. Zero is skipped because it would divide 0 by 0.
    if (bend_ != 0.0) u = (1.0 - std::exp(-bend_ * u)) / (1.0 - std::exp(-bend_));
    if (log_ && v0 > 0.0 && v1 > 0.0) return v0 * std::pow(v1 / v0, u);
    return v0 + (v1 - v0) * u;
}

bool Curve::constant() const {
    return std::all_of(points_.begin(), points_.end(),
                       [&](const auto& p) { return p.second == points_.front().second; });
}

double Curve::maxValue() const {
    double m = points_.empty() ? 0.0 : points_.front().second;
    for (const auto& p : points_) m = std::max(m, p.second);
    return m;
}

void Curve::scale(double factor) {
    for (auto& p : points_) p.second *= factor;
}

}  // namespace sfx
