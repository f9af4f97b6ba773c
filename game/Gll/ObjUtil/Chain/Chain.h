#pragma once
// The missile chain: members in the order they joined, the first leading and following the
// chain's target, every other one following the member just ahead. Each frame each member
// measures the gap from its nose to the tail of the member ahead and compares the two headings;
// close and aligned it is linked and slows to stay in line, fallen behind it speeds up like the
// leader. A dead member leaves and the one behind takes its place.
#include <memory>
#include <vector>

#include "game/Gll/Interface/IChainable.h"
#include "game/Gll/ObjUtil/Chain/ChainLink.h"

namespace Vx {

class Chain {
  public:
    // The leader's turn and move factors; also those of a follower that has fallen behind.
    static constexpr double kFactorRotationHead = 1.3;
    static constexpr double kFactorMouvementHead = 1.05;

    // `chainTarget` is not kept alive by the chain. Distance in game units, angle in radians.
    Chain(const std::shared_ptr<display::DisplayObject>& chainTarget, double distanceChainedDetection,
          double angleChainedDetection);

    // Members are not owned; each leaves (RemoveIChainable) before it is destroyed.
    void AddIChainable(IChainable* member);
    // The member just ahead; null for the leader and for an object that is not a member.
    IChainable* GetPreviousIChainable(const IChainable* member) const;
    // Stores in the member's link the stage distance from its head anchor to `ahead`'s tail anchor.
    void GetDistanceBetweenIChainable(IChainable& member, const IChainable& ahead);
    // The per-frame rule: records the heading, links or unlinks, sets the speed factors.
    void UpdateIChainable(IChainable& member, double rotation);
    // A member that is not in this chain leaves it unchanged.
    void RemoveIChainable(const IChainable* member);

    double distanceChainedDetection() const { return _distanceChainedDetection; }
    double angleChainedDetection() const { return _angleChainedDetection; }
    std::shared_ptr<display::DisplayObject> chainTarget() const { return _chainTarget.lock(); }
    const std::vector<IChainable*>& listIChainable() const { return _listIChainable; }

  private:
    // The index of the member, or −1.
    int IndexOf(const IChainable* member) const;
    // Both headings set and strictly on the same side of 0, at most the link angle apart.
    bool Aligned(double aheadRotation, double rotation) const;
    void SetFactors(IChainable& member, const IChainable* ahead) const;

    std::vector<IChainable*> _listIChainable;
    std::weak_ptr<display::DisplayObject> _chainTarget;
    double _distanceChainedDetection;
    double _angleChainedDetection;
};

}  // namespace Vx
