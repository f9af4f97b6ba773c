#pragma once
// Life points (the hero plane's).
namespace Vx {

class ILifeable {
  public:
    virtual ~ILifeable() = default;
    virtual int life() const = 0;
    virtual int maxLife() const = 0;
    virtual void AddLife(int n) = 0;
    virtual void RemoveLife(int n) = 0;
    virtual void Born() = 0;
    virtual void Dieing() = 0;
    virtual void Die() = 0;
};

}  // namespace Vx
