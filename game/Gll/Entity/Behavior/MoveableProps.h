#pragma once
// The four movement values of an IMoveable entity, with the rule that a NaN argument keeps a value.
#include <cmath>

#include "game/Gll/Interface/IMoveable.h"

namespace Vx {

class MoveableProps : public virtual IMoveable {
  public:
    double stepSpeedRotation() const override { return _stepSpeedRotation; }
    double factorSpeedRotation() const override { return _factorSpeedRotation; }
    double stepSpeedMouvement() const override { return _stepSpeedMouvement; }
    double factorSpeedMouvement() const override { return _factorSpeedMouvement; }
    void SetMoveableProps(double stepSpeedRotation = kKeep, double factorSpeedRotation = kKeep,
                          double stepSpeedMouvement = kKeep, double factorSpeedMouvement = kKeep) override {
        keep(_stepSpeedRotation, stepSpeedRotation);
        keep(_factorSpeedRotation, factorSpeedRotation);
        keep(_stepSpeedMouvement, stepSpeedMouvement);
        keep(_factorSpeedMouvement, factorSpeedMouvement);
    }

  protected:
    // Radians per frame and game units per frame.
    double _stepSpeedRotation = 0;
    double _factorSpeedRotation = 1;
    double _stepSpeedMouvement = 0;
    double _factorSpeedMouvement = 1;

  private:
    static void keep(double& field, double value) {
        if (!std::isnan(value)) field = value;
    }
};

}  // namespace Vx
