#pragma once
// A missile of the shared missile chain. Stands in for the full class until it is built: the chain
// is only the target its head would follow.
#include "game/Gll/Entity/Ennemy/Missile.h"
#include "game/Gll/Interface/IChainable.h"

namespace Vx {

class MissileChain : public Missile, public IChainable {
  public:
    using Missile::Missile;

    // Starts a new, empty chain whose head will follow `target`.
    static void InitChain(const std::shared_ptr<display::DisplayObject>& target) {
        _chainHeadTarget = target;
    }
    static std::shared_ptr<display::DisplayObject> chainHeadTarget() { return _chainHeadTarget.lock(); }

    ChainLink* chainLink() const override { return nullptr; }
    bool IsHeadOfChain() const override { return false; }
    bool IsBodyOfChain() const override { return false; }
    bool IsTailOfChain() const override { return false; }

  private:
    static inline std::weak_ptr<display::DisplayObject> _chainHeadTarget;
};

}  // namespace Vx
