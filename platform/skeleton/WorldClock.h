#pragma once
// Advances the armatures it holds by the time it is given (scaled by its time scale).
#include <memory>
#include <vector>

#include "platform/display/Animatable.h"
#include "platform/skeleton/Armature.h"

namespace skeleton {

class WorldClock : public display::Animatable {
  public:
    // Adds once; the clock shares ownership.
    void add(std::shared_ptr<Armature> armature);
    void remove(const Armature* armature);
    bool contains(const Armature* armature) const;
    void clear();
    std::size_t size() const;

    double timeScale = 1;
    void advanceTime(double seconds) override;

  private:
    std::vector<std::shared_ptr<Armature>> armatures_;
};

}  // namespace skeleton
