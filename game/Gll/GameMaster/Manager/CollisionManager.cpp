#include "game/Gll/GameMaster/Manager/CollisionManager.h"

#include <numbers>

#include "game/Gll/Entity/Ennemy/AsteroidBig.h"
#include "game/Gll/Entity/Ennemy/AsteroidSmall.h"
#include "game/Gll/Entity/Ennemy/Mine.h"
#include "game/Gll/Entity/Ennemy/Missile.h"
#include "game/Gll/Entity/EntityStateType.h"
#include "game/Gll/Entity/Hero/EnumPlaneState.h"
#include "game/Gll/Entity/Hero/HeroPlane.h"
#include "game/Gll/GameMaster/Placer/Placer.h"
#include "game/Gll/Interface/ICollectable.h"
#include "game/Gll/Physic/PhysicCbType.h"

namespace Vx {
namespace {

using physics::Body;
using Contacts = std::span<const physics::Contact>;

VxEntityBase* entityOf(const Body& body) {
    return static_cast<VxEntityBase*>(body.userData());
}

template <class T>
T* as(const Body& body) {
    return dynamic_cast<T*>(entityOf(body));
}

// The engine reports a sensor overlap with at least one record.
bool isSensorContact(Contacts contacts) {
    return !contacts.empty() && contacts[0].sensor;
}

enum class Side { None, First, Second };
// A and B: the bodies of the first record, in the engine's order; Laser: on the beam's line at the
// body it hits.
enum class PointOf { A, B, Laser };

void dieByKill(const Body& body) {
    VxEntityBase* entity = entityOf(body);
    if (auto* missile = dynamic_cast<Missile*>(entity)) return missile->DieByKill();
    if (auto* mine = dynamic_cast<Mine*>(entity)) return mine->DieByKill();
    if (auto* big = dynamic_cast<AsteroidBig*>(entity)) return big->DieByKill();
    if (auto* small = dynamic_cast<AsteroidSmall*>(entity)) return small->DieByKill();
}

}  // namespace

struct CollisionManager::Rule {
    struct Step {
        enum { Kill, Hit } what;
        Side who;                  // the body that dies; for a hit, the other body of the plane's pair
        std::string_view hitType;  // the type the plane is hit with; empty: the other body's type
    };
    const physics::CallbackType& (*first)();
    const physics::CallbackType& (*second)();
    Side plane;  // the plane's body in the pairs with the plane, which an invisible plane skips
    PointOf point;
    std::string_view explosion;  // empty: the missile's colour
    Side missile;                // the missile that gives the colour
    bool bigWhenSeveral;
    Step steps[2];
};

std::span<const CollisionManager::Rule> CollisionManager::Rules() {
    using K = PhysicCbType;
    constexpr Side F = Side::First, S = Side::Second, N = Side::None;
    constexpr auto A = PointOf::A, B = PointOf::B, L = PointOf::Laser;
    constexpr auto Kill = Rule::Step::Kill, Hit = Rule::Step::Hit;
    constexpr Rule::Step no{Kill, N, ""};
    constexpr std::string_view colour = "", white = "ExplosionWhite", whiteBig = "ExplosionWhiteBig";
    // clang-format off
    static constexpr Rule kRules[] = {
        // first kind            second kind              plane point explosion missile big  then, in order
        {K::CBTYPE_HERO,         K::CBTYPE_MISSILE,        F, B, colour,   S, true,  {{Hit, S, ""}, {Kill, S, ""}}},
        {K::CBTYPE_HERO,         K::CBTYPE_MINE,           F, B, whiteBig, N, false, {{Kill, S, ""}, {Hit, S, ""}}},
        {K::CBTYPE_MISSILE,      K::CBTYPE_MINE,           N, B, colour,   F, false, {{Kill, F, ""}, {Kill, S, ""}}},
        {K::CBTYPE_MISSILE,      K::CBTYPE_ATTACK,         N, A, colour,   F, false, {{Kill, F, ""}, no}},
        {K::CBTYPE_LASER_GUN,    K::CBTYPE_HERO,           S, L, white,    N, false, {{Hit, F, "LaserGun"}, no}},
        {K::CBTYPE_LASER_GUN,    K::CBTYPE_MISSILE,        N, L, colour,   S, true,  {{Kill, S, ""}, no}},
        {K::CBTYPE_LASER_GUN,    K::CBTYPE_MINE,           N, L, whiteBig, N, false, {{Kill, S, ""}, no}},
        {K::CBTYPE_ASTEROID_BIG, K::CBTYPE_HERO,           S, B, whiteBig, N, false, {{Kill, F, ""}, {Hit, F, "AsteroidBig"}}},
        {K::CBTYPE_ASTEROID_BIG, K::CBTYPE_MISSILE,        N, B, colour,   S, true,  {{Kill, F, ""}, {Kill, S, ""}}},
        {K::CBTYPE_ASTEROID_BIG, K::CBTYPE_LASER_GUN,      N, L, whiteBig, N, false, {{Kill, F, ""}, no}},
        {K::CBTYPE_MISSILE,      K::CBTYPE_ASTEROID_SMALL, N, B, colour,   F, false, {{Kill, F, ""}, {Kill, S, ""}}},
        {K::CBTYPE_LASER_GUN,    K::CBTYPE_ASTEROID_SMALL, N, L, whiteBig, N, false, {{Kill, S, ""}, no}},
        {K::CBTYPE_ASTEROID_SMALL, K::CBTYPE_HERO,         S, B, white,    N, false, {{Kill, F, ""}, {Hit, F, "AsteroidSmall"}}},
    };
    // clang-format on
    return kRules;
}

CollisionManager::CollisionManager(physics::Space* physicSpaceCollision, Ludora::Pool* poolExplosion,
                                   Ludora::LuScene* scene, Ludora::Pool* poolHeatSource,
                                   Ludora::Pool* poolMissile, Ludora::Pool* poolEmp,
                                   Ludora::Pool* poolMissileChain, Ludora::Pool* poolMine,
                                   Ludora::Pool* poolSlowMow, Ludora::Pool* poolWall)
    : _physicSpaceCollision(physicSpaceCollision),
      _poolExplosion(poolExplosion),
      _scene(scene),
      _poolHeatSource(poolHeatSource),
      _poolMissile(poolMissile),
      _poolEmp(poolEmp),
      _poolMissileChain(poolMissileChain),
      _poolMine(poolMine),
      _poolSlowMow(poolSlowMow),
      _poolWall(poolWall) {
    // The order of registration is the order in which the listeners of one overlap would run.
    _physicSpaceCollision->addBeginListener(
        PhysicCbType::CBTYPE_HERO(), PhysicCbType::CBTYPE_COLLECTABLE(),
        [this](Body& hero, Body& pickup, Contacts contacts) { HeroCollectable(hero, pickup, contacts); });
    for (const Rule& rule : Rules()) {
        _physicSpaceCollision->addBeginListener(rule.first(), rule.second(),
                                                [this, &rule](Body& first, Body& second, Contacts contacts) {
                                                    Resolve(rule, first, second, contacts);
                                                });
    }
}

// Pickups are collected whatever the plane's defense.
void CollisionManager::HeroCollectable(Body& hero, Body& pickup, Contacts contacts) {
    auto* plane = as<HeroPlane>(hero);
    VxEntityBase* entity = entityOf(pickup);
    auto* collectable = dynamic_cast<ICollectable*>(entity);
    if (!plane || !collectable || !isSensorContact(contacts)) return;
    SetContactPoint(*contacts[0].b);
    // The pickup keeps its type through its death.
    const std::string& type = entity->entityType();
    collectable->Collect();
    plane->onHit(type);
    ReleaseAttack(type);
}

// In the pairs where the plane is hit before the enemy dies, an enemy that takes the plane's last
// life is not counted as destroyed.
void CollisionManager::Resolve(const Rule& rule, Body& first, Body& second, Contacts contacts) {
    auto bodyOn = [&](Side side) -> Body& { return side == Side::First ? first : second; };
    HeroPlane* plane = rule.plane == Side::None ? nullptr : as<HeroPlane>(bodyOn(rule.plane));
    if (rule.plane != Side::None &&
        (!plane || plane->planeSubStateDefense() == EnumPlaneSubStateDefense::Def_Inivisble))
        return;
    if (!isSensorContact(contacts)) return;
    if (rule.point == PointOf::Laser) {
        const bool laserFirst = first.callbackType() == PhysicCbType::CBTYPE_LASER_GUN();
        SetContactPointOnBeam(laserFirst ? first : second, laserFirst ? second : first);
    } else {
        SetContactPoint(rule.point == PointOf::A ? *contacts[0].a : *contacts[0].b);
    }
    Explode(rule.explosion.empty()
                ? MissileExplosion(bodyOn(rule.missile), rule.bigWhenSeveral && contacts.size() > 1)
                : rule.explosion);
    for (const Rule::Step& step : rule.steps) {
        if (step.who == Side::None) continue;
        if (step.what == Rule::Step::Kill) dieByKill(bodyOn(step.who));
        if (step.what == Rule::Step::Hit && plane)
            plane->onHit(step.hitType.empty() ? std::string_view(entityOf(bodyOn(step.who))->entityType())
                                              : step.hitType);
    }
}

void CollisionManager::ReleaseAttack(std::string_view pickupType) {
    const display::Point* at = &_contactPoint;
    if (pickupType == "CollectableHeatSource" && _poolHeatSource) {
        // Only one heat source: a running one is not placed again but starts over where it is.
        Placer::Place(*_poolHeatSource, "AttackHeatSource", 1, 2, 0, at);
        if (auto heat = _poolHeatSource->GetOneAliveObject()) heat->SetBornProperties();
    } else if (pickupType == "CollectablesEmp") {
        if (_poolEmp) Placer::Place(*_poolEmp, "AttackEmp", 1, 2, 0, at);
        // The homing missiles are blown out whether or not a wave could be shown.
        for (const Ludora::Pool* pool : {_poolMissile, _poolMissileChain}) {
            if (!pool) continue;
            for (const auto& object : pool->iPoolableObjects()) {
                auto* missile = dynamic_cast<Missile*>(object.get());
                if (missile && missile->isAlive() && missile->state() == EntityStateType::MoveToTarget)
                    missile->DieByEmp();
            }
        }
    } else if (pickupType == "CollectableSlowMo" && _poolSlowMow) {
        Placer::Place(*_poolSlowMow, "AttackEmp", 1, 2, 0, at);
    } else if (pickupType == "CollectableWall" && _poolWall && !_poolWall->iPoolableObjects().empty()) {
        // A second wall moves the running one to the new point and heading.
        _poolWall->iPoolableObjects()[0]->SetDieProperties();
        Placer::Place(*_poolWall, "AttackWall", 1, 2, 0, at);
        if (auto wall = _poolWall->GetOneAliveObject()) wall->SetBornProperties();
    }
}

void CollisionManager::Explode(std::string_view explosionType) {
    if (_poolExplosion) Placer::Place(*_poolExplosion, explosionType, 1, 2, 0, &_contactPoint);
}

std::string_view CollisionManager::MissileExplosion(const Body& missile, bool big) {
    _explosionType = Missile::ExplosionTypeOf(entityOf(missile)->entityType());
    if (big) _explosionType += "Big";
    return _explosionType;
}

// The shapes of missiles and of the plane do not sit on their body's origin, which is their tail.
void CollisionManager::SetContactPoint(const Body& body) {
    const physics::Vec2 p = body.centerOfMass();
    _contactPoint = {p.x, p.y};
}

// The body the beam hits, projected onto the beam's line: a beam from the left or the right edge
// keeps the body's x, any other its y.
void CollisionManager::SetContactPointOnBeam(const Body& laser, const Body& other) {
    const double rotation = entityOf(laser)->gpuSprite()->rotation();
    const bool fromASide = rotation == 0 || rotation == std::numbers::pi;
    const physics::Vec2 beam = laser.centerOfMass(), hit = other.centerOfMass();
    _contactPoint = fromASide ? display::Point{hit.x, beam.y} : display::Point{beam.x, hit.y};
}

}  // namespace Vx
