#pragma once
// A missile of the one shared missile chain. Placed, it joins the chain at its end: the first
// member leads and follows the plane, every later one follows the member just ahead, and each
// frame the chain sets its speed factors so that the members fly as a snake. It never dies by
// time; it shows no smoke while the member behind it is linked to it, and leaves the chain at
// every death.
#include <memory>
#include <numbers>

#include "game/Gll/Entity/Ennemy/Missile.h"
#include "game/Gll/Interface/IChainable.h"
#include "game/Gll/ObjUtil/Chain/Chain.h"
#include "game/Gll/ObjUtil/Chain/ChainLink.h"

namespace Vx {

class MissileChain : public Missile, public IChainable {
  public:
    // Link distance (game units) and angle (radians) of every chain made by InitChain.
    static constexpr double kDistanceChained = 48;
    static constexpr double kAngleChained = 25 * std::numbers::pi / 180;

    // As a missile's, built as "MissileChain".
    MissileChain(Ludora::IPackAssets* packAssets, Ludora::LuScene* luScene, physics::Space* physicSpace,
                 Ludora::LuPhysic* luPhysic, std::shared_ptr<display::Sprite> layoutPlacement,
                 std::string_view entityType, std::shared_ptr<display::Sprite> layoutFx,
                 display::Juggler* gpuJugler, std::shared_ptr<display::DisplayObject> target,
                 const DicoDataSet* dicoConfig);
    ~MissileChain() override;

    // Replaces the shared chain by a new, empty one whose leader will follow `target`. Chain
    // missiles still flying belong to no chain from then on.
    static void InitChain(const std::shared_ptr<display::DisplayObject>& target);
    // The current chain; null before the first InitChain.
    static Chain* chain() { return _chain.get(); }
    // What the current chain's leader follows; null without a chain.
    static std::shared_ptr<display::DisplayObject> chainHeadTarget() {
        return _chain ? _chain->chainTarget() : nullptr;
    }

    // Joins the chain, then the missile's placement.
    void PlaceOnGame(double x, double y, int state) override;
    // The missile's update, then the chain's rule, which sets the factors of the next frame.
    void Update() override;
    // The missile's death, then it leaves the current chain.
    void SetDieProperties() override;

    ChainLink* chainLink() const override { return &_chainLink; }
    // Leader picture "MissileChainHead", factors 1.3 (turn) and 1.05 (move).
    void IsHeadOfChain() override;
    void IsBodyOfChain() override;
    void IsTailOfChain() override;

    const std::shared_ptr<display::Quad>& headAnchor() const { return _headAnchor; }
    const std::shared_ptr<display::Quad>& tailAnchor() const { return _TaillAnchor; }

  protected:
    // With no decoy the link's target, and the smoke on exactly while no follower is linked.
    void determinTheTarget() override;

  private:
    // The head anchor sits at the width of the missile's display, the tail anchor at its origin.
    std::shared_ptr<display::Quad> _headAnchor, _TaillAnchor;
    mutable ChainLink _chainLink;

    static inline std::shared_ptr<Chain> _chain;
};

}  // namespace Vx
