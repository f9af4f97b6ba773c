#pragma once
// The contact rules of a game scene. The physics space only reports overlaps; this registers its
// fourteen begin listeners, for pairs of body kinds, and resolves each contact: the explosion, the
// deaths, the hit on the plane, the collection of a pickup and the attack a pickup releases. It is
// the only place where enemies hurt the plane, enemies destroy each other and pickups are
// collected.
//
// The handlers run inside the space's step. The space carries out the additions and removals that
// they cause (deaths, released attacks, split asteroids) after its last listener, in the order
// asked, and a body asked to leave takes part in no further contact of that step.
#include <span>
#include <string>
#include <string_view>

#include "framework/Core/LuScene.h"
#include "framework/Extension/Optimization/PoolObject/Pool.h"
#include "platform/display/Geometry.h"
#include "platform/physics/Space.h"

namespace Vx {

class CollisionManager {
  public:
    // Nothing is owned; all of it belongs to the scene, which keeps the manager as long as its
    // space. The scene and the mine pool are kept but not used.
    CollisionManager(physics::Space* physicSpaceCollision, Ludora::Pool* poolExplosion,
                     Ludora::LuScene* scene, Ludora::Pool* poolHeatSource, Ludora::Pool* poolMissile,
                     Ludora::Pool* poolEmp, Ludora::Pool* poolMissileChain, Ludora::Pool* poolMine,
                     Ludora::Pool* poolSlowMow, Ludora::Pool* poolWall);
    CollisionManager(const CollisionManager&) = delete;
    CollisionManager& operator=(const CollisionManager&) = delete;

  private:
    using Contacts = std::span<const physics::Contact>;
    // One contact rule of the table: the kinds, the guards, the point, the explosion, the deaths
    // and the hit.
    struct Rule;
    // Every pair but the pickup's, in the order of registration after it.
    static std::span<const Rule> Rules();

    // The pickup pair: collection, the plane's share, the attack it releases.
    void HeroCollectable(physics::Body& hero, physics::Body& pickup, Contacts contacts);
    // Every other pair, by its rule.
    void Resolve(const Rule& rule, physics::Body& first, physics::Body& second, Contacts contacts);

    // The attack, if any, that the pickup type releases at the contact point.
    void ReleaseAttack(std::string_view pickupType);
    // One explosion of the type at the contact point, when the pool has one free.
    void Explode(std::string_view explosionType);
    // "ExplosionYellow" for a yellow missile, else "ExplosionWhite"; "Big" added on request.
    std::string_view MissileExplosion(const physics::Body& missile, bool big);
    void SetContactPoint(const physics::Body& body);
    void SetContactPointOnBeam(const physics::Body& laser, const physics::Body& other);

    physics::Space* _physicSpaceCollision;
    Ludora::Pool* _poolExplosion;
    Ludora::LuScene* _scene;
    Ludora::Pool* _poolHeatSource;
    Ludora::Pool* _poolMissile;
    Ludora::Pool* _poolEmp;
    Ludora::Pool* _poolMissileChain;
    Ludora::Pool* _poolMine;
    Ludora::Pool* _poolSlowMow;
    Ludora::Pool* _poolWall;
    // Reused by every contact, so that resolving one allocates nothing.
    display::Point _contactPoint;
    std::string _explosionType;
};

}  // namespace Vx
