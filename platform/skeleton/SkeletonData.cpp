#include "platform/skeleton/SkeletonData.h"

#include <algorithm>

namespace skeleton {

double sampleCurve(const Curve& curve, double time, double fallback) {
    if (curve.empty()) return fallback;
    // The last key at or before `time`; of keys sharing a time, the later one wins (a jump).
    const auto next =
        std::upper_bound(curve.begin(), curve.end(), time, [](double t, const Key& k) { return t < k.time; });
    if (next == curve.begin()) return curve.front().value;
    const Key& from = *(next - 1);
    if (next == curve.end() || !from.ease) return from.value;
    const double ratio = (time - from.time) / (next->time - from.time);
    return from.value + (next->value - from.value) * from.ease(ratio);
}

const AnimationData* ArmatureData::findAnimation(std::string_view wanted) const {
    for (const auto& a : animations)
        if (a.name == wanted) return &a;
    return nullptr;
}

const ArmatureData* SkeletonData::findArmature(std::string_view wanted) const {
    for (const auto& a : armatures)
        if (a.name == wanted) return &a;
    return nullptr;
}

}  // namespace skeleton
