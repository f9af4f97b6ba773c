/*
 * Adds luring to the burning attack: a birth gives its sprite to the pooled missiles as their
 * second target, and the death takes that target away again.
 */
#include "game/Gll/Entity/Attack/HeatSource.h"

#include "game/Gll/Entity/Ennemy/Missile.h"

namespace Vx {
namespace {

constexpr double R = HeatSource::kRadius;
// With a radius of 16 the armature starts at (-16, -16), and the bar, 32 wide from x = -16, spans
// the circle's diameter at y = 20.
constexpr FireAttack::Look kLook{"HeatSource", -R, -R, HeatSource::kSeconds, 0xF2001F,
                                 2 * R,        -R, 20, "HeatSource_Mp3_Sfx"};

}  // namespace

HeatSource::HeatSource(Ludora::IPackAssets* packAssets, Ludora::LuScene* luScene, physics::Space* physicSpace,
                       std::shared_ptr<display::Sprite> layoutPlacement, std::string_view entityType,
                       display::Juggler* gpuJugler, skeleton::WorldClock* skWorldClock,
                       Ludora::Pool* poolMissile, Ludora::Pool* poolMissileChain)
    : FireAttack(packAssets, luScene, physicSpace, std::move(layoutPlacement), entityType, gpuJugler,
                 skWorldClock, kLook, physics::Shape::circle(kRadius, {}, kAttackFilter)),
      _poolMissile(poolMissile),
      _poolMissileChain(poolMissileChain) {}

void HeatSource::SetBornProperties() {
    FireAttack::SetBornProperties();
    LureMissiles(_gpuSprite);
    SetPhysicBodyPosWithDisplayObjectPos();
}

void HeatSource::SetDieProperties() {
    FireAttack::SetDieProperties();
    // A null lure clears the second target; it runs at every death, whether burnt out or ended
    // early.
    LureMissiles(nullptr);
}

// Missiles are not asked whether they are alive, so one waiting in its pool is switched too. A
// null pool is skipped, and so is an object that is not a Missile.
void HeatSource::LureMissiles(const std::shared_ptr<display::DisplayObject>& lure) const {
    for (const Ludora::Pool* pool : {_poolMissile, _poolMissileChain}) {
        if (!pool) continue;
        for (const auto& object : pool->iPoolableObjects())
            if (auto* missile = dynamic_cast<Missile*>(object.get())) missile->setTargetBis(lure);
    }
}

}  // namespace Vx
