#pragma once
// An entity that waits before it appears: when the wait began (millisecond clock) and its length (ms).
namespace Vx {

class ITimeAppearable {
  public:
    virtual ~ITimeAppearable() = default;
    virtual int startTimeToAppears() const = 0;
    virtual int timeToAppears() const = 0;
};

}  // namespace Vx
