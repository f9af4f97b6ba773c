/*
 * Flies a missile as one link of a chain shared by all objects of the class. Placement adds the
 * missile to that chain and death or destruction takes it out. In between, each frame runs the
 * ordinary missile update, which asks determinTheTarget what to fly to, and then hands the new
 * heading to the chain. The chain answers through the link, whose target and follower flag steer
 * the next frame, and through the head, body and tail callbacks.
 */
#include "game/Gll/Entity/Ennemy/MissileChain.h"

#include <limits>

namespace Vx {
namespace {

constexpr std::string_view kAtlas = "Ennemies";
constexpr std::string_view kHeadTexture = "MissileChainHead";
constexpr std::string_view kBodyTexture = "MissileChain";
constexpr double kAnchorSide = 10;

// The quad is never drawn or touched; as a child of the sprite it turns and moves with it, so it
// marks a point on the missile.
std::shared_ptr<display::Quad> HiddenAnchor(display::Sprite& sprite, double x) {
    auto anchor = std::make_shared<display::Quad>(kAnchorSide, kAnchorSide);
    anchor->setPosition(x, 0);
    anchor->setVisible(false);
    anchor->setTouchable(false);
    sprite.addChild(anchor);
    return anchor;
}

}  // namespace

// The width is read before the first anchor becomes a child, so the anchor cannot widen it. The
// link takes both anchors, so they must stay declared before it in the class.
MissileChain::MissileChain(Ludora::IPackAssets* packAssets, Ludora::LuScene* luScene,
                           physics::Space* physicSpace, Ludora::LuPhysic* luPhysic,
                           std::shared_ptr<display::Sprite> layoutPlacement, std::string_view entityType,
                           std::shared_ptr<display::Sprite> layoutFx, display::Juggler* gpuJugler,
                           std::shared_ptr<display::DisplayObject> target, const DicoDataSet* dicoConfig)
    : Missile(packAssets, luScene, physicSpace, luPhysic, std::move(layoutPlacement), entityType,
              std::move(layoutFx), gpuJugler, std::move(target), dicoConfig),
      _headAnchor(HiddenAnchor(*_gpuSprite, _gpuSprite->width())),
      _TaillAnchor(HiddenAnchor(*_gpuSprite, 0)),
      _chainLink(_headAnchor, _TaillAnchor, _gpuSprite) {
    // About 24.8 days in milliseconds, so the life timer does not end a flight in practice. It is
    // set after the base constructor, and configuring this type draws no new life time over it.
    _timeLife = std::numeric_limits<std::int32_t>::max();
}

// A member destroyed with its scene must not stay behind in the chain.
MissileChain::~MissileChain() {
    if (_chain) _chain->RemoveIChainable(this);
}

// The assignment lets go of the old chain, so a raw pointer taken earlier from chain() must not be
// kept across this call.
void MissileChain::InitChain(const std::shared_ptr<display::DisplayObject>& target) {
    _chain = std::make_shared<Chain>(target, kDistanceChained, kAngleChained);
}

void MissileChain::PlaceOnGame(double x, double y, int state) {
    if (_chain) _chain->AddIChainable(this);
    Missile::PlaceOnGame(x, y, state);
}

// The chain gets the rotation after the homing step, so it judges this frame's heading. A dead
// missile waiting in the pool must not touch the chain.
void MissileChain::Update() {
    if (!_isAlive) return;
    Missile::Update();
    if (_chain) _chain->UpdateIChainable(*this, _gpuSprite->rotation());
}

void MissileChain::SetDieProperties() {
    Missile::SetDieProperties();
    if (_chain) _chain->RemoveIChainable(this);
}

// Start and stop are called only on a change: when a follower leaves, the flag goes false while
// the trail is off, and it starts once. With a decoy the smoke stays as it was.
void MissileChain::determinTheTarget() {
    if (_targetBis) {
        setTarget(_targetBis);
        return;
    }
    setTarget(_chainLink.target);
    const bool smoking = _particlesSmokeTrail->isEmitting();
    if (!_chainLink.hadChildChained && !smoking) _particlesSmokeTrail->start();
    if (_chainLink.hadChildChained && smoking) _particlesSmokeTrail->stop();
}

void MissileChain::IsHeadOfChain() {
    _chainLink.isHeadChain = true;
    _entImage->setTexture(_packAssets->GetTextureAtlas(kAtlas)->getTexture(kHeadTexture));
    SetMoveableProps(kKeep, Chain::kFactorRotationHead, kKeep, Chain::kFactorMouvementHead);
}

// The leader's factors are not reset here; the chain sets the members' factors in its own update.
void MissileChain::IsBodyOfChain() {
    _chainLink.isHeadChain = false;
    _entImage->setTexture(_packAssets->GetTextureAtlas(kAtlas)->getTexture(kBodyTexture));
}

void MissileChain::IsTailOfChain() {
    IsBodyOfChain();
}

}  // namespace Vx
