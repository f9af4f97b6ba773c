// The contact rules of the game world: each of the fourteen pairs and what it does, the guards,
// the attacks a pickup releases, and the changes of the space held back to the end of the step.
#include "game/Gll/GameMaster/Manager/CollisionManager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "game/Gll/Entity/Attack/HeatSource.h"
#include "game/Gll/Entity/Attack/Wall.h"
#include "game/Gll/Entity/Collectable/Collectable.h"
#include "game/Gll/Entity/Ennemy/AsteroidBig.h"
#include "game/Gll/Entity/Ennemy/AsteroidSmall.h"
#include "game/Gll/Entity/Ennemy/LaserGun.h"
#include "game/Gll/Entity/Ennemy/Mine.h"
#include "game/Gll/Entity/Ennemy/MissileChain.h"
#include "game/Gll/Entity/Hero/HeroPlane.h"
#include "game/Gll/Entity/VxEntity.h"
#include "game/Gll/GameMaster/Placer/Placer.h"
#include "tests/game/Scene/_Base/WorldFixture.h"

namespace {

using display::Point;
using Vx::VxEntityBase;

constexpr double kPi = std::numbers::pi;
// Where the pairs meet: away from the plane's own place and from the screen's edges.
constexpr Point kHere{500, 300};

enum class Kind {
    Plane,
    Missile,
    Chain,
    Mine,
    Big,
    Small,
    // The gun on the left, right, top and bottom edge.
    Laser,
    LaserLeftward,
    LaserDown,
    LaserUp,
    Pickup,
    Heat,
    Wall,
    FireGun
};

struct Blast {
    std::string type;
    double x, y;
};

// A test starts a new party with Fresh(), puts entities down with spawn(), lets frames pass with
// run() or settle(), and then reads the entities, the world's counters and `blasts`. The entities
// belong to the world's pools, so a reference kept across a new party may point to an object that
// has been put to another use.
class CollisionManagerTest : public test::WorldTest {
  protected:
    void SetUp() override {
        test::WorldTest::SetUp();
        makeWorld();
        enter();
        // The laser costs 6 lives, so the plane needs six for that loss to be told from a smaller
        // one.
        plane().ConfigEntity("PlaneIcarus");  // six lives
        Fresh();
    }
    Vx::HeroPlane& plane() { return *world->_plane; }
    // A new party: every entity retired, the plane born again, still, and past its first frames
    // (no life can be lost in the first three).
    void Fresh() {
        // The restart comes first because it gives birth to the plane anew. The scale of 0 then
        // holds it still, and five updates carry it past the closed loss window. The list is
        // cleared last, since run() may have added to it.
        world->Restart();
        plane().setScaleTime(0);
        run(5);
        blasts.clear();
    }
    // The frames, watching for explosions that start.
    void run(int n) {
        // Each frame is compared with the flags taken just before it, so an explosion is listed in
        // the frame it starts, with its place at that time, and not again while it lasts. The
        // flags are matched by index, which needs the pool to keep its order during the frame.
        for (int i = 0; i < n; ++i) {
            std::vector<bool> before;
            for (const auto& e : Vx::Missile::poolExplosion->iPoolableObjects())
                before.push_back(e->isAlive());
            frames(1);
            const auto& all = Vx::Missile::poolExplosion->iPoolableObjects();
            for (std::size_t k = 0; k < all.size(); ++k) {
                auto& e = dynamic_cast<VxEntityBase&>(*all[k]);
                if (e.isAlive() && !before[k]) blasts.push_back({e.entityType(), e.x(), e.y()});
            }
        }
    }
    // Long enough for enemies to end their appear second and for a laser to start firing.
    void settle() { run(130); }

    template <class T = VxEntityBase>
    static T& firstDead(const test::World::PoolPtr& pool) {
        // The pool must still have a dead entity, since the result is dereferenced at once. The
        // entity is only looked up here; placing it is left to the caller.
        return dynamic_cast<T&>(*pool->GetOneDieObject());
    }
    static void freeze(VxEntityBase& e) {
        // The pointer cast gives null for an entity that is not a VxEntity, which is then left as
        // it is.
        if (auto* moving = dynamic_cast<Vx::VxEntity*>(&e)) moving->setScaleTime(0);
    }
    // Puts one entity of the kind so that its body covers the point, not moving.
    VxEntityBase& spawn(Kind kind, std::string_view type, Point at) {
        switch (kind) {
            case Kind::Plane: {
                // The hull is the triangle (6, −h/2), (w, 0), (6, h/2): its middle at the point.
                const auto points = plane().physicBody()->shapes()[0].points();
                // The plane's origin is the middle of its tail, and the hull begins 6 units ahead
                // of it, so the origin itself cannot go on the point. The average of the corners
                // gives the shift: for w = 60 it is (6 + 60 + 6) / 3 = 24, and the plane is put at
                // x − 24.
                double cx = 0;
                for (physics::Vec2 v : points) cx += v.x;
                plane().gpuSprite()->setRotation(0);
                plane().gpuSprite()->setPosition(at.x - cx / points.size(), at.y);
                return plane();
            }
            case Kind::FireGun:
                plane().onHit("CollectableFireGun");
                plane().gpuSprite()->setRotation(0);
                // The wedge reaches ahead of the plane, so standing 200 units back lays the wedge
                // over the point and keeps the hull off it.
                plane().gpuSprite()->setPosition(at.x - 200, at.y);
                return plane();
            case Kind::Missile:
                return place(world->_poolMissile, type, 7, at);
            case Kind::Chain:
                return place(world->_poolMissileChain, "MissileChain", 7, at);
            case Kind::Mine:
                return place(world->_poolMine, "Mine", 7, at);
            case Kind::Big:
                return place(world->_poolAsteroidBig, "AsteroidBig", 7, at);
            case Kind::Small:
                return place(world->_poolAsteroidSmall, "AsteroidSmall", 26, at);
            case Kind::Laser:  // along the point's line
                return place(world->_poolLaserGun, "LaserGun", 7, {0, at.y});
            case Kind::LaserLeftward:
                return place(world->_poolLaserGun, "LaserGun", 7,
                             {static_cast<double>(Ludora::LuLudora::gameWidth()), at.y});
            case Kind::LaserDown:
                return place(world->_poolLaserGun, "LaserGun", 7, {at.x, 0});
            case Kind::LaserUp:
                return place(world->_poolLaserGun, "LaserGun", 7,
                             {at.x, static_cast<double>(Ludora::LuLudora::gameHeight())});
            case Kind::Pickup:
                return place(world->_poolCollectable, type, 0, at);
            case Kind::Heat: {
                VxEntityBase& heat = place(world->_poolHeatSource, "AttackHeatSource", 0, at);
                heat.SetBornProperties();
                return heat;
            }
            case Kind::Wall: {
                // The first wall of the pool is retired beforehand, so that firstDead() finds a
                // free one even while a wall is standing.
                world->_poolWall->iPoolableObjects()[0]->SetDieProperties();
                VxEntityBase& wall = place(world->_poolWall, "AttackWall", 0, at);
                wall.SetBornProperties();
                return wall;
            }
        }
        return plane();
    }
    // The entity is looked up before the placement because Place() is given the pool and not the
    // entity. Returning the right one relies on the placer taking the same dead entity that
    // GetOneDieObject() gives.
    VxEntityBase& place(const test::World::PoolPtr& pool, std::string_view type, int state, Point at) {
        VxEntityBase& e = firstDead(pool);
        Vx::Placer::Place(*pool, type, 1, 2, state, &at);
        freeze(e);
        return e;
    }
    // The plane touches a pickup of the type at its origin (the middle of its tail).
    void collect(std::string_view pickupType) {
        spawn(Kind::Pickup, pickupType, {plane().x(), plane().y()});
        run(1);
    }
    // Being alive and being in the space are different things: an enemy that is still appearing is
    // alive before its body enters. Tests that expect nothing to happen check this as well, or
    // they would pass with no body there to meet.
    bool inSpace(const VxEntityBase& e) { return world->_physicSpaceCollision->contains(*e.physicBody()); }
    static bool near(Point p, double x, double y) {
        return std::abs(p.x - x) < 1e-6 && std::abs(p.y - y) < 1e-6;
    }

    // Two entities put on one point in a new party, and the frames until they have met.
    struct Meeting {
        const char* name;
        Kind a;
        const char* typeA;
        Kind b;
        const char* typeB;
    };
    // Both entities stand still on the same point, so the meeting depends on time alone. The wait
    // is needed because an enemy's body can enter well after its placement.
    std::pair<VxEntityBase*, VxEntityBase*> meet(const Meeting& m) {
        Fresh();
        VxEntityBase& a = spawn(m.a, m.typeA, kHere);
        VxEntityBase& b = spawn(m.b, m.typeB, kHere);
        settle();
        return {&a, &b};
    }

    std::vector<Blast> blasts;
};

// A missile in the pair decides the explosion: yellow for a yellow missile, white for a red, black
// or chain one, whatever it hits, and one missile is counted as killed. Without a missile the big
// white explosion is due, except where a laser or a small asteroid meets the plane, which gives
// the plain white one. The coin gives none.
TEST_F(CollisionManagerTest, EachPairExplodesKillsAndHitsAsItsRuleSays) {
    struct Case {
        Meeting meeting;
        const char* explosion;  // "" for none
        bool aDies, bDies;
        int livesLost;
        int missilesKilled;
    } cases[] = {
        // clang-format off
        // the meeting                                                                     explosion           dies: a, b   lives killed
        {{"plane and coin",             Kind::Plane,   "",                Kind::Pickup,  "CollectableCoin"}, "",                  false, true, 0, 0},
        {{"plane and red missile",      Kind::Plane,   "",                Kind::Missile, "MissileRed01"},    "ExplosionWhite",    false, true, 1, 1},
        {{"plane and yellow missile",   Kind::Plane,   "",                Kind::Missile, "MissileYellow01"}, "ExplosionYellow",   false, true, 0, 1},
        {{"plane and mine",             Kind::Plane,   "",                Kind::Mine,    ""},                "ExplosionWhiteBig", false, true, 1, 0},
        {{"missile and mine",           Kind::Missile, "MissileRed02",    Kind::Mine,    ""},                "ExplosionWhite",    true, true, 0, 1},
        {{"missile and heat source",    Kind::Missile, "MissileYellow02", Kind::Heat,    ""},                "ExplosionYellow",   true, false, 0, 1},
        {{"missile and wall",           Kind::Missile, "MissileRed01",    Kind::Wall,    ""},                "ExplosionWhite",    true, false, 0, 1},
        {{"chain missile and fire gun", Kind::Chain,   "",                Kind::FireGun, ""},                "ExplosionWhite",    true, false, 0, 1},
        {{"laser and plane",            Kind::Laser,   "",                Kind::Plane,   ""},                "ExplosionWhite",    false, false, 6, 0},
        {{"laser and missile",          Kind::Laser,   "",                Kind::Missile, "MissileBlack01"},  "ExplosionWhite",    false, true, 0, 1},
        {{"laser and mine",             Kind::Laser,   "",                Kind::Mine,    ""},                "ExplosionWhiteBig", false, true, 0, 0},
        {{"big asteroid and plane",     Kind::Big,     "",                Kind::Plane,   ""},                "ExplosionWhiteBig", true, false, 1, 0},
        {{"big asteroid and missile",   Kind::Big,     "",                Kind::Missile, "MissileYellow02"}, "ExplosionYellow",   true, true, 0, 1},
        {{"big asteroid and laser",     Kind::Big,     "",                Kind::Laser,   ""},                "ExplosionWhiteBig", true, false, 0, 0},
        {{"missile and small asteroid", Kind::Missile, "MissileRed01",    Kind::Small,   ""},                "ExplosionWhite",    true, true, 0, 1},
        {{"laser and small asteroid",   Kind::Laser,   "",                Kind::Small,   ""},                "ExplosionWhiteBig", false, true, 0, 0},
        {{"small asteroid and plane",   Kind::Small,   "",                Kind::Plane,   ""},                "ExplosionWhite",    true, false, 1, 0},
        // clang-format on
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.meeting.name);
        const auto [a, b] = meet(c.meeting);
        EXPECT_EQ(plane().life(), plane().maxLife() - c.livesLost);
        // The plane's fate is read from its life, so the table's flags are skipped for it. The
        // laser row has false for the plane although it loses its 6 lives.
        if (a != &plane()) {
            EXPECT_EQ(!a->isAlive(), c.aDies);
        }
        if (b != &plane()) {
            EXPECT_EQ(!b->isAlive(), c.bDies);
        }
        EXPECT_EQ(world->currentSceneCounter.NbMissileKilled, c.missilesKilled);
        if (*c.explosion == 0) {
            EXPECT_TRUE(blasts.empty());
            continue;
        }
        ASSERT_FALSE(blasts.empty());
        // Only the first explosion is compared, so one that follows later within settle() does not
        // matter.
        EXPECT_EQ(blasts[0].type, c.explosion);
    }
}

TEST_F(CollisionManagerTest, OnTheLastLifeOnlyTheEnemiesThatDieBeforeTheHitCount) {
    // With a single life the hit ends the plane, so the counters show which came first, the hit or
    // the enemy's death. The life of 0 checked in each case makes sure that the hit itself took
    // place.
    plane().ConfigEntity("PlaneMirage");  // one life
    struct Case {
        Kind enemy;
        const char* type;
        std::int32_t Vx::SceneCounter::*counter;
        int counted;
    } cases[] = {
        // The plane is hit first: the missile that destroys it is not counted.
        {Kind::Missile, "MissileRed01", &Vx::SceneCounter::NbMissileKilled, 0},
        // The mine and the asteroids die first, while the plane still flies.
        {Kind::Mine, "", &Vx::SceneCounter::NbMineKilled, 1},
        {Kind::Small, "", &Vx::SceneCounter::NbAsteroidKilled, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        Fresh();
        ASSERT_EQ(plane().life(), 1);
        spawn(Kind::Plane, "", kHere);
        VxEntityBase& enemy = spawn(c.enemy, c.type, kHere);
        settle();
        EXPECT_FALSE(enemy.isAlive());
        EXPECT_EQ(plane().life(), 0);
        EXPECT_EQ(world->currentSceneCounter.*c.counter, c.counted);
    }
}

// The missiles' and the plane's hulls run from x = 6 to the nose: their origin is their tail.
TEST_F(CollisionManagerTest, TheExplosionIsAtTheCentreOfMassOfOneOfTheTwoBodies) {
    // The offsets are small but not zero. The two centres of mass therefore differ, and an
    // explosion at an origin or halfway between the bodies would be noticed.
    struct Case {
        const char* name;
        Kind a;
        const char* typeA;
        Kind b;
        const char* typeB;
        Point offset;  // of b from the centre of a
    } cases[] = {
        {"missile and mine", Kind::Missile, "MissileRed01", Kind::Mine, "", {6, 4}},
        {"plane and mine", Kind::Plane, "", Kind::Mine, "", {-8, 3}},
        {"plane and missile", Kind::Plane, "", Kind::Missile, "MissileBlack01", {-6, 2}},
        {"missile and wall", Kind::Missile, "MissileYellow01", Kind::Wall, "", {4, -5}},
        {"missile and small asteroid", Kind::Missile, "MissileRed02", Kind::Small, "", {-7, -3}},
        {"big asteroid and missile", Kind::Big, "", Kind::Missile, "MissileRed01", {10, 6}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        VxEntityBase& a = spawn(c.a, c.typeA, kHere);
        // Until the body is brought to the picture, its centre of mass is still that of its former
        // place, and the second entity would be put down there.
        a.SetPhysicBodyPosWithDisplayObjectPos();
        const physics::Vec2 centre = a.physicBody()->centerOfMass();
        VxEntityBase& b = spawn(c.b, c.typeB, {centre.x + c.offset.x, centre.y + c.offset.y});
        settle();
        ASSERT_FALSE(blasts.empty());
        const Point at{blasts[0].x, blasts[0].y};
        // Both centres are accepted because the engine may list either body of the pair first.
        // They can still be read after a death, since a dead entity keeps its body.
        const physics::Vec2 ca = a.physicBody()->centerOfMass(), cb = b.physicBody()->centerOfMass();
        EXPECT_TRUE(near(at, ca.x, ca.y) || near(at, cb.x, cb.y))
            << at.x << ", " << at.y << " is neither " << ca.x << ", " << ca.y << " nor " << cb.x << ", "
            << cb.y;
    }
}

TEST_F(CollisionManagerTest, AnAttackIsReleasedAtTheCentreOfMassOfThePlaneOrOfThePickup) {
    struct Case {
        const char* pickup;
        const test::World::PoolPtr& pool;
    } cases[] = {
        {"CollectableHeatSource", world->_poolHeatSource},
        {"CollectableWall", world->_poolWall},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pickup);
        Fresh();
        spawn(Kind::Plane, "", kHere);
        // The shift of (8, −4) leaves the pickup on the hull but gives it a centre of its own, so
        // the check below can tell the two centres from other points.
        VxEntityBase& pickup = spawn(Kind::Pickup, c.pickup, {kHere.x + 8, kHere.y - 4});
        run(2);
        ASSERT_FALSE(pickup.isAlive());
        // Fresh() has retired the attacks of earlier cases, so the one just released is the first
        // in its pool.
        const auto& attack = dynamic_cast<VxEntityBase&>(*c.pool->iPoolableObjects()[0]);
        ASSERT_TRUE(attack.isAlive());
        const Point at{attack.x(), attack.y()};
        const physics::Vec2 hull = plane().physicBody()->centerOfMass();
        const physics::Vec2 coin = pickup.physicBody()->centerOfMass();
        EXPECT_TRUE(near(at, hull.x, hull.y) || near(at, coin.x, coin.y)) << at.x << ", " << at.y;
    }
}

// Whichever body the engine lists first, a body the beam hits explodes where it crosses the beam,
// never at the gun on the screen's edge nor in the middle of the beam.
TEST_F(CollisionManagerTest, ABodyHitByABeamExplodesOnTheBeamsLineAtTheBody) {
    struct Victim {
        const char* name;
        Kind kind;
        const char* type;
    } victims[] = {{"red missile", Kind::Missile, "MissileRed01"},
                   {"yellow missile", Kind::Missile, "MissileYellow02"},
                   {"chain missile", Kind::Chain, ""},
                   {"mine", Kind::Mine, ""},
                   {"small asteroid", Kind::Small, ""},
                   {"big asteroid", Kind::Big, ""},
                   {"plane", Kind::Plane, ""}};
    struct Laser {
        const char* name;
        Kind kind;
        bool sideways;
    } lasers[] = {{"left", Kind::Laser, true},
                  {"right", Kind::LaserLeftward, true},
                  {"top", Kind::LaserDown, false},
                  {"bottom", Kind::LaserUp, false}};
    // When the plane is not the victim it stands still near (100, 164.75). Beams through these
    // places miss it, so the first explosion belongs to the body under test.
    const Point places[] = {{420, 305}, {470, 390}, {520, 120}};  // off the plane's line
    for (const Laser& laser : lasers) {
        for (const Victim& victim : victims) {
            for (const Point& place : places) {
                SCOPED_TRACE(::testing::Message() << "beam from the " << laser.name << ", " << victim.name
                                                  << " at " << place.x << ", " << place.y);
                Fresh();
                VxEntityBase& body = spawn(victim.kind, victim.type, place);
                // The gun is aimed from the body's centre of mass, so the body has to be brought
                // to its picture first.
                body.SetPhysicBodyPosWithDisplayObjectPos();
                // The beam's line passes 2 px beside the body's centre.
                const physics::Vec2 before = body.physicBody()->centerOfMass();
                VxEntityBase& gun = spawn(laser.kind, "", {before.x + 2, before.y - 2});
                settle();
                ASSERT_FALSE(blasts.empty());
                const physics::Vec2 centre = body.physicBody()->centerOfMass();
                // The beam gives one coordinate and the body the other. For a body centred at
                // (420, 305), a beam from the left or right lies at y = 303 and the explosion is
                // due at (420, 303); one from the top or bottom lies at x = 422 and gives (422,
                // 305).
                const Point expected = laser.sideways ? Point{centre.x, gun.y()} : Point{gun.x(), centre.y};
                EXPECT_TRUE(near({blasts[0].x, blasts[0].y}, expected.x, expected.y))
                    << blasts[0].x << ", " << blasts[0].y << " instead of " << expected.x << ", "
                    << expected.y;
            }
        }
    }
}

// The two share a point for the 130 frames of settle(), which is long enough for the bodies to
// enter, so being alive afterwards means that the meeting had no effect and not that it was still
// to come.
TEST_F(CollisionManagerTest, PairsWithoutARuleOrThatCannotMeetPassThroughEachOther) {
    const Meeting cases[] = {
        {"pickup and missile", Kind::Pickup, "CollectableCoin", Kind::Missile, "MissileRed01"},
        {"laser and pickup", Kind::Laser, "", Kind::Pickup, "CollectableCoinx3"},
        {"laser and heat source", Kind::Laser, "", Kind::Heat, ""},
        {"two missiles", Kind::Missile, "MissileRed01", Kind::Missile, "MissileBlack02"},
        {"two mines", Kind::Mine, "", Kind::Mine, ""},
        {"mine and heat source", Kind::Mine, "", Kind::Heat, ""},
        {"big asteroid and wall", Kind::Big, "", Kind::Wall, ""},
        {"small asteroid and fire gun", Kind::Small, "", Kind::FireGun, ""},
        {"big and small asteroids", Kind::Big, "", Kind::Small, ""},
    };
    for (const Meeting& c : cases) {
        SCOPED_TRACE(c.name);
        const auto [a, b] = meet(c);
        EXPECT_TRUE(a->isAlive());
        EXPECT_TRUE(b->isAlive());
        EXPECT_TRUE(blasts.empty());
    }
}

TEST_F(CollisionManagerTest, AnInvisiblePlaneMeetsNothingButPickupsUntilItTouchesAgain) {
    // The steps up to the coin have to fit into these 270 frames: 120 + 65 + 65 + 1 = 251. Adding
    // 20 frames to one of the runs would put the coin after the end of the state.
    plane().onHit("CollectableInvisible");  // for 270 frames of the hero clock
    ASSERT_EQ(plane().planeSubStateDefense(), 4);
    const Point on = {plane().physicBody()->position().x + 20, plane().physicBody()->position().y};
    const int lives = plane().life();
    VxEntityBase& laser = spawn(Kind::Laser, "", on);
    run(120);  // firing along the plane's line
    ASSERT_TRUE(inSpace(laser));
    // The laser is retired before the missile takes its place, since those two have a rule of
    // their own and would add an explosion that has nothing to do with the plane.
    laser.SetDieProperties();
    VxEntityBase& missile = spawn(Kind::Missile, "MissileRed01", on);
    run(65);
    ASSERT_TRUE(inSpace(missile));
    missile.SetDieProperties();
    VxEntityBase& mine = spawn(Kind::Mine, "", on);
    VxEntityBase& small = spawn(Kind::Small, "", on);
    run(65);
    ASSERT_TRUE(inSpace(mine) && inSpace(small));
    small.SetDieProperties();
    EXPECT_EQ(plane().life(), lives);
    EXPECT_TRUE(blasts.empty());
    VxEntityBase& coin = spawn(Kind::Pickup, "CollectableCoin", on);
    run(1);
    EXPECT_FALSE(coin.isAlive());
    EXPECT_EQ(world->currentSceneCounter.NbCoins, 1);

    // Invisibility ends with the mine still on the plane: nothing until they part and meet again.
    run(100);
    // By now 120 + 65 + 65 + 1 + 100 = 351 frames have passed, more than the 270 of the state. The
    // mine has touched the plane all along, so no new contact begins and no rule is applied.
    ASSERT_EQ(plane().planeSubStateDefense(), 1);
    EXPECT_TRUE(mine.isAlive());
    EXPECT_TRUE(blasts.empty());
    const double x = plane().x();
    // Two frames at 200 units away let the contact end, and coming back begins a new one. This
    // time the plane is visible, so the mine dies and a life is lost.
    plane().gpuSprite()->setX(x + 200);
    run(2);
    plane().gpuSprite()->setX(x);
    run(2);
    EXPECT_FALSE(mine.isAlive());
    EXPECT_EQ(plane().life(), lives - 1);
}

TEST_F(CollisionManagerTest, ARemovalInsideAHandlerWaitsForTheEndOfTheStepAndEndsTheBodysContacts) {
    // The mines lie 4 units apart, so the missile's body overlaps both in the step in which it
    // enters. The first contact kills the missile and one mine; the second must then count for
    // nothing, or the other mine would die too and a second explosion would follow.
    VxEntityBase& mine1 = spawn(Kind::Mine, "", kHere);
    VxEntityBase& mine2 = spawn(Kind::Mine, "", {kHere.x + 4, kHere.y});
    run(70);
    ASSERT_TRUE(inSpace(mine1) && inSpace(mine2));
    // The bodies are counted before the missile is placed. Its own body comes and goes, one mine's
    // body leaves, and the total ends one lower.
    const std::size_t bodies = world->_physicSpaceCollision->bodyCount();
    VxEntityBase& missile = spawn(Kind::Missile, "MissileRed01", kHere);
    run(60);  // the missile's body enters on both mines at once
    EXPECT_FALSE(missile.isAlive());
    EXPECT_FALSE(inSpace(missile));
    EXPECT_EQ(mine1.isAlive() + mine2.isAlive(), 1);
    EXPECT_EQ(blasts.size(), 1u);
    EXPECT_EQ(world->_physicSpaceCollision->bodyCount(), bodies - 1);
}

TEST_F(CollisionManagerTest, APickupTouchedByThePlaneIsAppliedToThePlane) {
    struct Case {
        const char* type;
        // Two of the pickups act on the defence slot and two on the attack slot, so each row names
        // the getter to read. The numbers belong to their slot: 2 follows a shield in the one and
        // the immortal pickup in the other.
        int (Vx::HeroPlane::*slot)() const;
        int value;
    } cases[] = {
        {"CollectableShield", &Vx::HeroPlane::planeSubStateDefense, 2},
        {"CollectableInvisible", &Vx::HeroPlane::planeSubStateDefense, 4},
        {"CollectableFireGun", &Vx::HeroPlane::planeSubStateAttack, 3},
        {"CollectablesImmortal", &Vx::HeroPlane::planeSubStateAttack, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        Fresh();
        collect(c.type);
        EXPECT_EQ((plane().*c.slot)(), c.value);
        // In a new party the pickup placed by collect() is the first of its pool, which is why
        // index 0 is the right one.
        EXPECT_FALSE(world->_poolCollectable->iPoolableObjects()[0]->isAlive());
    }
}

// The kills must not depend on a wave being free: with the pool used up, the missiles are blown
// out just the same.
TEST_F(CollisionManagerTest, AnEmpPickupBlowsOutEveryHomingMissileAndSparesTheOthers) {
    struct Case {
        bool wavesFree;
    } cases[] = {{true}, {false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wavesFree ? "a wave free" : "every wave in use");
        Fresh();
        auto& homing = dynamic_cast<Vx::Missile&>(spawn(Kind::Missile, "MissileRed01", {600, 60}));
        auto& chain = dynamic_cast<Vx::Missile&>(spawn(Kind::Chain, "", {700, 380}));
        auto& dying = dynamic_cast<Vx::Missile&>(spawn(Kind::Missile, "MissileBlack01", {650, 400}));
        // These 62 frames take the three missiles past their appear second. The one placed
        // afterwards is still appearing when the pickup is taken, and is spared for that reason.
        run(62);
        // This missile is in state 3 before the pickup, which must not count it again. The two
        // kills expected below are the homing and the chain missile.
        dying.DieByEmp();
        ASSERT_EQ(dying.state(), 3);
        auto& appearing = dynamic_cast<Vx::Missile&>(spawn(Kind::Missile, "MissileYellow01", {750, 40}));
        if (!c.wavesFree) {
            const Point far{50, 50};
            // Five waves far from the plane use up the pool. The count of 5 at the end shows that
            // the pickup added none.
            Vx::Placer::Place(*world->_poolEmp, "AttackEmp", 5, 2, 0, &far);
        }
        // Comparing with the count at this point keeps out whatever DieByEmp() may have added
        // before.
        const int killed = world->currentSceneCounter.NbMissileKilled;
        collect("CollectablesEmp");
        EXPECT_EQ(homing.state(), 3);
        EXPECT_EQ(chain.state(), 3);
        EXPECT_EQ(appearing.state(), 7);
        EXPECT_EQ(world->currentSceneCounter.NbMissileKilled - killed, 2);
        const auto& wave = *world->_poolEmp->iPoolableObjects()[0];
        EXPECT_TRUE(wave.isAlive());
        int waves = 0;
        for (const auto& w : world->_poolEmp->iPoolableObjects()) waves += w->isAlive();
        EXPECT_EQ(waves, c.wavesFree ? 1 : 5);
        // Together with the frame run by collect() this makes 61, just past the missile's appear
        // second.
        run(60);
        EXPECT_EQ(appearing.state(), 20);  // it launches as usual
    }
}

TEST_F(CollisionManagerTest, AHeatSourcePickupLuresEveryMissileForFiveSeconds) {
    auto& before = dynamic_cast<Vx::Missile&>(spawn(Kind::Missile, "MissileRed01", {700, 60}));
    auto& chain = dynamic_cast<Vx::Missile&>(spawn(Kind::Chain, "", {700, 400}));
    run(62);
    collect("CollectableHeatSource");
    auto& heat = dynamic_cast<Vx::HeatSource&>(*world->_poolHeatSource->iPoolableObjects()[0]);
    ASSERT_TRUE(heat.isAlive());
    EXPECT_TRUE(inSpace(heat));
    const physics::Vec2 h = heat.physicBody()->position();
    EXPECT_DOUBLE_EQ(h.x, heat.x());
    // The missiles placed earlier need one update to turn to the heat source, whereas the one
    // placed below has it as its target before a frame has run.
    run(1);
    EXPECT_EQ(before.target(), heat.gpuSprite());
    EXPECT_EQ(chain.target(), heat.gpuSprite());
    // Placed meanwhile, a missile aims at it from its placement on.
    auto& later = dynamic_cast<Vx::Missile&>(spawn(Kind::Missile, "MissileBlack02", {60, 400}));
    EXPECT_EQ(later.target(), heat.gpuSprite());
    run(62);
    EXPECT_EQ(later.target(), heat.gpuSprite());
    // Five seconds are 300 frames. After the 1 and the 62 already run, these 236 make 299, when
    // the heat source must still be alive; the next frame ends it.
    run(300 - 1 - 62 - 1);
    EXPECT_TRUE(heat.isAlive());
    run(1);  // 5 s after the pickup
    EXPECT_FALSE(heat.isAlive());
    run(1);
    for (Vx::Missile* m : {&before, &later}) {
        // A missile may have died in the meantime, and a dead one is not asked to aim at the plane
        // again.
        if (m->isAlive()) {
            EXPECT_EQ(m->target(), plane().gpuSprite());
        }
    }
}

TEST_F(CollisionManagerTest, AWallPickupRaisesTheWallAcrossTheHeadingAndASecondOneMovesIt) {
    // The wall stands at a right angle to the heading: 60 + 90 = 150 degrees for the first pickup
    // and −90 + 90 = 0 for the second.
    plane().gpuSprite()->setRotation(kPi / 3);
    collect("CollectableWall");
    auto& wall = dynamic_cast<Vx::Wall&>(*world->_poolWall->iPoolableObjects()[0]);
    ASSERT_TRUE(wall.isAlive());
    EXPECT_NEAR(wall.gpuSprite()->rotation(), kPi / 3 + kPi / 2, 1e-12);
    const double firstX = wall.x();
    // The first wall is about 100 frames old when the second pickup comes. A clock that went on
    // would end it some 80 frames later, so being alive after 179 shows that the second pickup
    // gives it a full 180.
    run(100);
    plane().gpuSprite()->setRotation(-kPi / 2);
    plane().gpuSprite()->setX(plane().x() + 150);
    collect("CollectableWall");
    EXPECT_NEAR(wall.gpuSprite()->rotation(), 0, 1e-12);
    EXPECT_NE(wall.x(), firstX);
    run(179);
    EXPECT_TRUE(wall.isAlive());
    run(1);
    EXPECT_FALSE(wall.isAlive());
}

TEST_F(CollisionManagerTest, ASlowMotionPickupPutsEveryPooledEnemyIntoTapToKillForThreeSeconds) {
    // This mine stands before the pickup and the missile below is placed after it, so both ways of
    // coming under slow motion are covered.
    VxEntityBase& mine = spawn(Kind::Mine, "", {600, 400});
    collect("CollectableSlowMo");
    EXPECT_DOUBLE_EQ(world->_luPhysicEnnemies.scaleTime(), 0.2);
    EXPECT_DOUBLE_EQ(world->_luPhysicHero.scaleTime(), 0.2);
    EXPECT_EQ(world->slowMowStarts, 2);
    // The count goes over whole pools, dead entities included, so equal numbers mean that enemies
    // not yet placed have their circles ready too.
    auto circles = [&] {
        int shown = 0, all = 0;
        // The second argument carries a type and no object: it is null and never dereferenced.
        // Taking `T` from it lets the chain pool be read as Missile.
        auto count = [&](const test::World::PoolPtr& pool, auto* kind) {
            using T = std::remove_pointer_t<decltype(kind)>;
            for (const auto& o : pool->iPoolableObjects()) {
                shown += dynamic_cast<T&>(*o).ShapeKillTouch()->touchable();
                ++all;
            }
        };
        count(world->_poolMissile, static_cast<Vx::Missile*>(nullptr));
        count(world->_poolMissileChain, static_cast<Vx::Missile*>(nullptr));
        count(world->_poolMine, static_cast<Vx::Mine*>(nullptr));
        count(world->_poolAsteroidBig, static_cast<Vx::AsteroidBig*>(nullptr));
        count(world->_poolAsteroidSmall, static_cast<Vx::AsteroidSmall*>(nullptr));
        return std::pair{shown, all};
    };
    const auto [shown, all] = circles();
    EXPECT_EQ(shown, all);
    // Placed during slow motion, an enemy shows its circle at once.
    auto& missile = dynamic_cast<Vx::Missile&>(spawn(Kind::Missile, "MissileRed01", {700, 60}));
    run(1);
    EXPECT_TRUE(missile.ShapeKillTouch()->visible());
    EXPECT_TRUE(dynamic_cast<Vx::Mine&>(mine).ShapeKillTouch()->visible());
    // Three seconds are 180 frames. After 1 + 178 = 179 the scale must still be 0.2, and the next
    // frame brings it back to 1.
    run(178);
    EXPECT_DOUBLE_EQ(world->_luPhysicEnnemies.scaleTime(), 0.2);
    run(1);
    EXPECT_DOUBLE_EQ(world->_luPhysicEnnemies.scaleTime(), 1);
    // The circles have to be withdrawn across the pools, and not just from the enemies in play, or
    // one placed later could still be tapped at normal speed.
    EXPECT_EQ(circles().first, 0);
}

}  // namespace
