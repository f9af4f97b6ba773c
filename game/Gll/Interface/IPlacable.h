#pragma once
// A pooled object that the placer revives, configures and puts on the playfield.
#include "framework/Extension/Optimization/PoolObject/IPoolable.h"
#include "game/Gll/Interface/IConfigurableEntity.h"
#include "game/Gll/Interface/IStatetable.h"

namespace Vx {

// The bases are virtual: several entities name IStatetable again beside it.
class IPlacable : public virtual Ludora::IPoolable,
                  public virtual IStatetable,
                  public virtual IConfigurableEntity {
  public:
    // Game units; the state is an EntityStateType value.
    virtual void PlaceOnGame(double x, double y, int state) = 0;
    // How far outside a screen edge the placer puts the object (game units).
    virtual double radiusPlacable() const = 0;
    virtual double x() const = 0;
    virtual double y() const = 0;
};

}  // namespace Vx
