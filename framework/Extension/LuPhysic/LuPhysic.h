#pragma once
// The framework's world-force model, apart from the physics engine: a direction and a strength
// split into wind (x) and gravity (y), plus a time scale, written into every registered entity.
#include <vector>

#include "framework/Extension/LuPhysic/ILuPhysicEntity.h"

namespace display {
class DisplayObject;
}

namespace Ludora {

class LuPhysic {
  public:
    LuPhysic();

    // Angle in radians from +x towards +y (down). Writes the wind first, then the gravity, each
    // through its setter and at full precision: cos(π/2) leaves a tiny wind, never snapped to 0.
    void setWorldForce(double angleRad, double velocity);
    double worldForceAngleRad() const { return worldForceAngleRad_; }
    double worldForceVelocity() const { return worldForceVelocity_; }

    // Each setter stores the value first, then writes it into every entity in list order, so an
    // entity that reads the model meanwhile already sees the new value.
    double windForce() const { return windForce_; }
    void setWindForce(double value);
    double gravityForce() const { return gravityForce_; }
    void setGravityForce(double value);
    double scaleTime() const { return scaleTime_; }
    void setScaleTime(double value);

    // Entities register by appending themselves; registering writes nothing into them. Not owned:
    // the entities live as long as the model (both belong to the game-world scene).
    std::vector<ILuPhysicEntity*> listEntity;

    // One straight step: x += cos(angle) × speed + wind, y += sin(angle) × speed + gravity.
    static void MoveDisplayObject(display::DisplayObject& object, double angleRad, double speed,
                                  double gravity = 0, double wind = 0);

  private:
    template <class Write>
    void writeAll(Write write);

    double worldForceAngleRad_ = 0;
    double worldForceVelocity_ = 0;
    double windForce_ = 0;
    double gravityForce_ = 0;
    double scaleTime_ = 1;
};

}  // namespace Ludora
