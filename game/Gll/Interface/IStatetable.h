#pragma once
// An object with a numeric state (EntityStateType, or EnumPlaneState for the hero plane).
namespace Vx {

class IStatetable {
  public:
    virtual ~IStatetable() = default;
    virtual int state() const = 0;
};

}  // namespace Vx
