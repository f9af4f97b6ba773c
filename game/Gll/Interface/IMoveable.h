#pragma once
// An entity that turns and advances by steps: each frame it turns by stepSpeedRotation ×
// factorSpeedRotation (radians) and advances by stepSpeedMouvement × factorSpeedMouvement (game
// units), each also × its time scale.
#include <limits>

namespace Vx {

class IMoveable {
  public:
    static constexpr double kKeep = std::numeric_limits<double>::quiet_NaN();

    virtual ~IMoveable() = default;
    virtual double stepSpeedRotation() const = 0;
    virtual double factorSpeedRotation() const = 0;
    virtual double stepSpeedMouvement() const = 0;
    virtual double factorSpeedMouvement() const = 0;
    // A NaN (or left out) argument keeps the current value.
    virtual void SetMoveableProps(double stepSpeedRotation = kKeep, double factorSpeedRotation = kKeep,
                                  double stepSpeedMouvement = kKeep, double factorSpeedMouvement = kKeep) = 0;
};

}  // namespace Vx
