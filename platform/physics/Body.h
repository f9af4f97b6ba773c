#pragma once

#include <cstddef>
#include <memory>
#include <span>

#include "platform/physics/CallbackType.h"
#include "platform/physics/Geometry.h"
#include "platform/physics/Shape.h"

namespace physics {

class Space;

// A kinematic body that the game poses each frame; every shape on it is a sensor, so it only ever
// reports overlaps and is never pushed. The body owns its shapes; a space only refers to it.
// Destroying a body takes it out of its space first. Not copyable nor movable: the space and the
// engine keep its address.
class Body {
  public:
    // userData is opaque and not owned: the entity the body stands for.
    explicit Body(CallbackType type = {}, void* userData = nullptr);
    ~Body();
    Body(const Body&) = delete;
    Body& operator=(const Body&) = delete;

    // Game units; the body's origin, the point its shapes are given from. It is the centre of mass
    // only when the shapes sit around it.
    void setPosition(Vec2 position);
    Vec2 position() const;
    // Game units, in the world: the area-weighted centre of the body's shapes as it is posed now;
    // the origin while it has none.
    Vec2 centerOfMass() const;
    // Radians, clockwise on the screen (y grows downwards).
    void setRotation(double radians);
    double rotation() const;

    CallbackType callbackType() const;
    void setCallbackType(CallbackType type);
    void* userData() const;
    void setUserData(void* userData);

    // Both work while the body is in a space, also from inside a begin listener: the new shape
    // takes part from the next step on, and a pair that only a removed shape made separates.
    void addShape(const Shape& shape);
    void clearShapes();
    std::span<const Shape> shapes() const;

    // The space the body is in, or null. A change asked for during a step shows after it.
    Space* space() const;

  private:
    friend class Space;
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace physics
