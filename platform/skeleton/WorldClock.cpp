/*
 * Passes scaled time on to a list of shared armatures. The list may change while it is being
 * advanced: removal merely empties an entry, and advanceTime erases the empty ones after its loop.
 * Between calls the list can thus hold nulls, which size() leaves out.
 */
#include "platform/skeleton/WorldClock.h"

#include <algorithm>

namespace skeleton {

void WorldClock::add(std::shared_ptr<Armature> armature) {
    if (armature && !contains(armature.get())) armatures_.push_back(std::move(armature));
}

void WorldClock::remove(const Armature* armature) {
    for (auto& a : armatures_)
        if (a.get() == armature) a.reset();
}

bool WorldClock::contains(const Armature* armature) const {
    return armature && std::any_of(armatures_.begin(), armatures_.end(),
                                   [&](const auto& a) { return a.get() == armature; });
}

void WorldClock::clear() {
    for (auto& a : armatures_) a.reset();
}

std::size_t WorldClock::size() const {
    return static_cast<std::size_t>(
        std::count_if(armatures_.begin(), armatures_.end(), [](const auto& a) { return a != nullptr; }));
}

void WorldClock::advanceTime(double seconds) {
    const double dt = seconds * timeScale;
    const std::size_t count = armatures_.size();
    // Armatures added meanwhile wait for the next call. The local shared_ptr keeps an armature
    // alive while it removes itself.
    for (std::size_t i = 0; i < count && i < armatures_.size(); ++i)
        if (std::shared_ptr<Armature> a = armatures_[i]) a->advanceTime(dt);
    std::erase_if(armatures_, [](const auto& a) { return !a; });
}

}  // namespace skeleton
