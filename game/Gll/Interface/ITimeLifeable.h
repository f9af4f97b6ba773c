#pragma once
// An entity with a life period: when it began (the runtime's millisecond clock) and how long it
// lasts (ms).
namespace Vx {

class ITimeLifeable {
  public:
    virtual ~ITimeLifeable() = default;
    virtual int startTimeLife() const = 0;
    virtual int timeLife() const = 0;
};

}  // namespace Vx
