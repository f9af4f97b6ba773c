#pragma once
// A pickup that the plane collects on contact.
namespace Vx {

class ICollectable {
  public:
    virtual ~ICollectable() = default;
    // Applies what the pickup gives, then retires it.
    virtual void Collect() = 0;
};

}  // namespace Vx
