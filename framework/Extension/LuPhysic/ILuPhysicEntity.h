#pragma once
// An entity driven by a world-force model: the model writes the forces and the time scale into it,
// and the entity applies them itself, once a frame, in ExecutePhysicBehavior.
namespace Ludora {

class ILuPhysicEntity {
  public:
    virtual ~ILuPhysicEntity() = default;
    // Logical units per frame.
    virtual double gravityForce() const = 0;
    virtual void setGravityForce(double value) = 0;
    virtual double windForce() const = 0;
    virtual void setWindForce(double value) = 0;
    // The entity's divisor of the forces.
    virtual double weightFactor() const = 0;
    virtual double scaleTime() const = 0;
    virtual void setScaleTime(double value) = 0;
    virtual void ExecutePhysicBehavior() = 0;
};

}  // namespace Ludora
