#pragma once
// The contract of every pooled object: the pool only reads and writes `isAlive` and calls
// `SetBornProperties` on a spawn; retiring is the object's or its owner's business.
namespace Ludora {

class IPoolable {
  public:
    virtual ~IPoolable() = default;
    virtual bool isAlive() const = 0;
    virtual void setIsAlive(bool alive) = 0;
    // Readies the object for (re)use; a spawn calls it just before the object becomes alive.
    virtual void SetBornProperties() = 0;
    // Retires the object; never called by the pool.
    virtual void SetDieProperties() = 0;
};

}  // namespace Ludora
