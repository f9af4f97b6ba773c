/*
 * Checks how an entity is tied to its scene, physics space, layer and forces: it joins the scene,
 * layer and forces when made, but its body enters the space at birth and leaves it at death. Probe
 * gives the base class a circle body and records each configuration, so a test can see whether a
 * change of type reached the entity and whether it was alive by then. Most cases call birth,
 * placement and death directly on the fixture's shared objects, while the revival test goes
 * through the placer and a pool of one.
 */
#include "game/Gll/Entity/VxEntity.h"

#include <gtest/gtest.h>

#include "framework/Extension/Optimization/PoolObject/Pool.h"
#include "game/Gll/Entity/EntityType.h"
#include "game/Gll/GameMaster/Placer/Placer.h"
#include "tests/game/Gll/GameplayFixture.h"

namespace {

// An entity with a body (when it has a space) that counts its configurations.
class Probe : public Vx::VxEntity {
  public:
    Probe(Ludora::LuScene* scene, physics::Space* space, Ludora::LuPhysic* forces,
          std::shared_ptr<display::Sprite> layer, std::string type, bool withBody = true)
        : VxEntity(scene, space, forces, std::move(layer), std::move(type)) {
        if (!withBody) return;
        _physicBody =
            std::make_unique<physics::Body>(physics::CallbackType{}, static_cast<VxEntityBase*>(this));
        _physicBody->addShape(physics::Shape::circle(5));
    }
    void ConfigEntity(std::string_view type) override {
        VxEntity::ConfigEntity(type);
        // The alive flag is read at the moment of the call, which lets the revival test tell a
        // configuration after birth from one before it.
        configured.emplace_back(std::string(type) + (isAlive() ? " alive" : " dead"));
    }
    std::vector<std::string> configured;
};

class EntityTest : public test::GameplayTest {
  protected:
    // A null `in` stands for the fixture's space, so a probe with no space at all cannot be made
    // here and has to be built directly.
    std::shared_ptr<Probe> make(bool withBody = true, physics::Space* in = nullptr) {
        return std::make_shared<Probe>(scene.get(), in ? in : &space, &forces, layer, "MissileRed01",
                                       withBody);
    }
};

TEST_F(EntityTest, MadeDeadButVisibleOnTopOfItsLayerAndListedOnceWhereItBelongs) {
    auto first = make();
    auto second = make();
    EXPECT_FALSE(second->isAlive());
    EXPECT_EQ(second->state(), 0);
    EXPECT_TRUE(second->gpuSprite()->visible());
    EXPECT_EQ(layer->getChildIndex(second->gpuSprite().get()), 1);
    ASSERT_EQ(scene->iSceneManagableObjects->size(), 2u);
    EXPECT_EQ((*scene->iSceneManagableObjects)[1].get(), static_cast<Ludora::ISceneManagable*>(second.get()));
    EXPECT_EQ(forces.listEntity.size(), 2u);
    EXPECT_EQ(space.bodyCount(), 0u);
    // Registering writes nothing: the entity keeps its own forces until the model changes.
    forces.setWorldForce(0, 3);
    EXPECT_DOUBLE_EQ(first->windForce(), 3);
}

TEST_F(EntityTest, BirthAndDeathAreIdempotentForTheBody) {
    auto e = make();
    e->SetBornProperties();
    // The repeated call must not add the body a second time, nor may the second death below fail
    // on a body already gone.
    e->SetBornProperties();
    EXPECT_EQ(space.bodyCount(), 1u);
    EXPECT_TRUE(e->isAlive() && e->gpuSprite()->visible());
    e->PlaceOnGame(40, 50, 7);
    e->SetDieProperties();
    e->SetDieProperties();
    EXPECT_EQ(space.bodyCount(), 0u);
    EXPECT_FALSE(e->isAlive() || e->gpuSprite()->visible());
    // Death keeps the rest.
    EXPECT_EQ(e->state(), 7);
    EXPECT_DOUBLE_EQ(e->x(), 40);
    EXPECT_EQ(e->entityType(), "MissileRed01");
}

TEST_F(EntityTest, WithoutBodyOrSpaceOnlyTheFlagAndVisibilityChange) {
    auto noBody = make(false);
    auto noSpace = std::make_shared<Probe>(scene.get(), nullptr, &forces, layer, "Cloud", true);
    for (Probe* e : {noBody.get(), noSpace.get()}) {
        e->SetBornProperties();
        EXPECT_TRUE(e->isAlive() && e->gpuSprite()->visible());
        e->SetDieProperties();
        EXPECT_FALSE(e->isAlive() || e->gpuSprite()->visible());
    }
    EXPECT_EQ(space.bodyCount(), 0u);
}

TEST_F(EntityTest, ScenesStartRetiresEntities) {
    auto e = make();
    e->SetBornProperties();
    scene->Start();
    EXPECT_FALSE(e->isAlive());
    EXPECT_EQ(space.bodyCount(), 0u);
}

// The edges of the 800 by 450 screen do not count as inside: (799, 449) ends the first apparition,
// while x = 0, x = 800 or y = 450 leaves it open.
TEST_F(EntityTest, FirstApparitionEndsOnlyStrictlyInsideTheScreenWhileAlive) {
    struct Case {
        double x, y;
        bool alive;
        bool stillFirst;
    } cases[] = {
        {0, 100, true, true},   {1, 1, true, false},   {799, 449, true, false},  {800, 100, true, true},
        {100, 450, true, true}, {-5, 100, true, true}, {400, 200, false, false},
    };
    for (const Case& c : cases) {
        auto e = make(false);
        e->SetBornProperties();
        EXPECT_TRUE(e->isFirstApparation());
        e->PlaceOnGame(c.x, c.y, 0);
        if (!c.alive) e->SetDieProperties();
        e->Update();
        EXPECT_EQ(e->isFirstApparation(), c.stillFirst) << c.x << "," << c.y;
    }
}

TEST_F(EntityTest, WorldForcesMoveBySpeedTimesTimeScaleOverWeight) {
    auto e = make(false);
    e->PlaceOnGame(100, 100, 0);
    forces.setWorldForce(0, 2);
    forces.setScaleTime(0.2);
    e->ExecutePhysicBehavior();
    // A wind of 2 at time scale 0.2 moves the entity by 2 × 0.2 = 0.4, which holds for a weight of
    // 1.
    EXPECT_NEAR(e->x(), 100.4, 1e-12);
    EXPECT_DOUBLE_EQ(e->y(), 100);
}

TEST_F(EntityTest, RevivalConfiguresOnlyOnAChangeOfTypeAndAfterBirth) {
    Ludora::Pool pool =
        Ludora::Pool::Of<Probe>(1, scene.get(), &space, &forces, layer, std::string("MissileRed01"));
    auto* probe = dynamic_cast<Probe*>(pool.iPoolableObjects()[0].get());
    Vx::Placer::Init(nullptr, nullptr);
    const display::Point at{10, 10};
    Vx::Placer::Place(pool, "MissileRed01", 1, 2, 0, &at);
    EXPECT_TRUE(probe->configured.empty());
    // The pool holds a single entity, so it has to die before the placer can hand it out again.
    // The first placement used the type given at construction and therefore configured nothing.
    probe->SetDieProperties();
    Vx::Placer::Place(pool, "MissileBlack01", 1, 2, 0, &at);
    EXPECT_EQ(probe->configured, std::vector<std::string>{"MissileBlack01 alive"});
}

TEST_F(EntityTest, SlowMotionCarriesTheEmpsType) {
    EXPECT_EQ(Vx::EntityType::AttackSlowMow, "AttackEmp");
}

}  // namespace
