#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/physics/Space.h"

namespace physics {

// Turns the engine's per-shape begin and separate reports into per-body overlaps. A pair of bodies
// begins to overlap when its first pair of shapes starts touching, and stays overlapping until the
// last pair separates; each step gathers the pairs that began in it, with their contact records.
class ContactLog {
  public:
    struct Overlap {
        Body* a = nullptr;  // null once one of the bodies was destroyed
        Body* b = nullptr;
        std::size_t firstContact = 0;
        std::size_t contactCount = 0;
    };

    ContactLog();

    void beginStep();
    void shapesBegan(Body* a, Body* b);
    void shapesSeparated(Body* a, Body* b);
    // Puts each overlap's contacts side by side; call once the engine's step is over.
    void endStep();

    std::size_t overlapCount() const { return overlaps_.size(); }
    const Overlap& overlap(std::size_t i) const { return overlaps_[i]; }
    std::span<const Contact> contacts(const Overlap& overlap) const;

    // The body is being destroyed: drop it from this step's overlaps.
    void forget(const Body* body);

  private:
    struct Pair {
        const Body* low = nullptr;
        const Body* high = nullptr;
        std::uint32_t touching = 0;  // pairs of shapes in contact
        std::uint64_t stamp = 0;     // the step in which the overlap began
        std::size_t overlap = 0;     // its index in overlaps_ during that step
    };
    struct Record {
        std::size_t overlap = 0;
        std::size_t order = 0;
        Contact contact;
    };

    Pair* find(const Body* a, const Body* b);

    std::vector<Pair> pairs_;
    std::vector<Overlap> overlaps_;
    std::vector<Record> records_;
    std::vector<Contact> contacts_;
    std::uint64_t stamp_ = 0;
};

}  // namespace physics
