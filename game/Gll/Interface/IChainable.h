#pragma once
// A missile's place in a missile chain.
#include "game/Gll/Interface/IMoveable.h"

namespace Vx {

class ChainLink;

class IChainable : public virtual IMoveable {
  public:
    // Owned by the chain; null while the missile is in none.
    virtual ChainLink* chainLink() const = 0;
    virtual bool IsHeadOfChain() const = 0;
    virtual bool IsBodyOfChain() const = 0;
    virtual bool IsTailOfChain() const = 0;
};

}  // namespace Vx
