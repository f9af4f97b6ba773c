/*
 * Folds shape-level begin and separate reports into overlaps of bodies. The pair list lives across
 * steps and counts touching shapes, while the other lists hold one step's results: beginStep()
 * empties them, shapesBegan() adds to them, and endStep() groups the contacts so that contacts()
 * can return one span per overlap.
 */
#include "ContactLog.h"

#include <algorithm>
#include <functional>
#include <utility>

namespace physics {
namespace {

// Enough for a busy game scene; beyond it the lists grow once and stay.
constexpr std::size_t kReserve = 256;

// std::less orders even unrelated pointers, so (a, b) and (b, a) find the same pair.
std::pair<const Body*, const Body*> ordered(const Body* a, const Body* b) {
    return std::less<const Body*>{}(a, b) ? std::pair{a, b} : std::pair{b, a};
}

}  // namespace

ContactLog::ContactLog() {
    pairs_.reserve(kReserve);
    overlaps_.reserve(kReserve);
    records_.reserve(kReserve);
    contacts_.reserve(kReserve);
}

ContactLog::Pair* ContactLog::find(const Body* a, const Body* b) {
    const auto [low, high] = ordered(a, b);
    for (Pair& pair : pairs_)
        if (pair.low == low && pair.high == high) return &pair;
    return nullptr;
}

void ContactLog::beginStep() {
    ++stamp_;
    overlaps_.clear();
    records_.clear();
    contacts_.clear();
}

void ContactLog::shapesBegan(Body* a, Body* b) {
    Pair* pair = find(a, b);
    if (pair == nullptr) {
        const auto [low, high] = ordered(a, b);
        pairs_.push_back({low, high, 1, stamp_, overlaps_.size()});
        overlaps_.push_back({a, b, 0, 0});
        records_.push_back({overlaps_.size() - 1, records_.size(), {a, b, true}});
        return;
    }
    ++pair->touching;
    // A second pair of shapes of bodies that already overlapped is no new overlap.
    if (pair->stamp == stamp_) records_.push_back({pair->overlap, records_.size(), {a, b, true}});
}

void ContactLog::shapesSeparated(Body* a, Body* b) {
    Pair* pair = find(a, b);
    if (pair == nullptr) return;
    // With two shape pairs touching, the first separation leaves 1 and keeps the entry; the second
    // reaches 0 and the last entry takes its slot.
    if (--pair->touching > 0) return;
    *pair = pairs_.back();
    pairs_.pop_back();
}

void ContactLog::endStep() {
    // Records of overlaps 0, 1, 0 become 0, 0, 1, so overlap 0 gets firstContact 0 and
    // contactCount 2. The order field keeps arrival order, which std::sort alone would not.
    std::sort(records_.begin(), records_.end(), [](const Record& l, const Record& r) {
        return l.overlap != r.overlap ? l.overlap < r.overlap : l.order < r.order;
    });
    for (const Record& record : records_) {
        Overlap& overlap = overlaps_[record.overlap];
        if (overlap.contactCount == 0) overlap.firstContact = contacts_.size();
        ++overlap.contactCount;
        contacts_.push_back(record.contact);
    }
}

std::span<const Contact> ContactLog::contacts(const Overlap& overlap) const {
    return {contacts_.data() + overlap.firstContact, overlap.contactCount};
}

void ContactLog::forget(const Body* body) {
    // Entries are nulled, not erased, because records and pairs refer to them by index.
    for (Overlap& overlap : overlaps_) {
        if (overlap.a == body || overlap.b == body) overlap.a = overlap.b = nullptr;
    }
}

}  // namespace physics
