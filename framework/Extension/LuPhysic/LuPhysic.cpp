/*
 * Splits a world force into wind and gravity and pushes each change straight to the registered
 * entities, so they need not poll the model.
 */
#include "framework/Extension/LuPhysic/LuPhysic.h"

#include <cmath>

#include "platform/display/DisplayObject.h"

namespace Ludora {

LuPhysic::LuPhysic() {
    // No entity is registered yet, so this only sets the model's own fields.
    setWorldForce(0, 0);
}

template <class Write>
void LuPhysic::writeAll(Write write) {
    // The size is read again on each pass, so an entity appended by a setter is reached too.
    for (std::size_t i = 0; i < listEntity.size(); ++i) write(*listEntity[i]);
}

void LuPhysic::setWorldForce(double angleRad, double velocity) {
    worldForceAngleRad_ = angleRad;
    worldForceVelocity_ = velocity;
    // Angle 0 with velocity 3 gives wind 3 and gravity 0.
    setWindForce(std::cos(angleRad) * velocity);
    setGravityForce(std::sin(angleRad) * velocity);
}

void LuPhysic::setWindForce(double value) {
    windForce_ = value;
    writeAll([value](ILuPhysicEntity& e) { e.setWindForce(value); });
}

void LuPhysic::setGravityForce(double value) {
    gravityForce_ = value;
    writeAll([value](ILuPhysicEntity& e) { e.setGravityForce(value); });
}

void LuPhysic::setScaleTime(double value) {
    scaleTime_ = value;
    writeAll([value](ILuPhysicEntity& e) { e.setScaleTime(value); });
}

void LuPhysic::MoveDisplayObject(display::DisplayObject& object, double angleRad, double speed,
                                 double gravity, double wind) {
    // Angle 0, speed 4, wind 1 and gravity 2 move the object by (5, 2).
    object.setX(object.x() + std::cos(angleRad) * speed + wind);
    object.setY(object.y() + std::sin(angleRad) * speed + gravity);
}

}  // namespace Ludora
