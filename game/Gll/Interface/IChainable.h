#pragma once
// A missile's place in a missile chain, as the chain sees its members.
#include "game/Gll/Interface/IMoveable.h"

namespace Vx {

class ChainLink;

class IChainable : public virtual IMoveable {
  public:
    // The member's own record, made with it and owned by it; never null.
    virtual ChainLink* chainLink() const = 0;
    // Made the leader: it follows the chain's target and shows the leader's picture.
    virtual void IsHeadOfChain() = 0;
    virtual void IsBodyOfChain() = 0;
    // Made a follower (the chain's new tail).
    virtual void IsTailOfChain() = 0;
};

}  // namespace Vx
