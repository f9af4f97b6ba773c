/*
 * Checks a pool that builds a fixed number of objects up front and hands them out by reviving dead
 * ones. Pooled writes each birth, with its creation number and alive flag, to a Journal that
 * reaches every instance through the pool's constructor argument. The tests read spawn order from
 * the numbers and the order of steps inside a spawn from the journal. The last test builds pools
 * from class descriptors and expects an exception for a class that is not poolable.
 */
#include "framework/Extension/Optimization/PoolObject/Pool.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace Ludora;

namespace {
// Shared by every instance of a pool: hands out creation numbers and records births.
struct Journal {
    // Starts at 1 so that no object has the number 0, which idOf gives for null.
    int nextId = 1;
    std::vector<std::string> births;
};

class Pooled : public IPoolable {
  public:
    // The parameter hides the field and is already moved from when id is set, so the number is
    // read through this->journal. This relies on journal being declared before id.
    explicit Pooled(std::shared_ptr<Journal> journal)
        : journal(std::move(journal)), id(this->journal->nextId++) {}
    bool isAlive() const override { return alive_; }
    void setIsAlive(bool alive) override { alive_ = alive; }
    // Writes the flag as it stands during the call: a pool that revived the object first would log
    // "1 alive" instead of "1 dead".
    void SetBornProperties() override {
        journal->births.push_back(std::to_string(id) + (alive_ ? " alive" : " dead"));
    }
    void SetDieProperties() override { alive_ = false; }

    std::shared_ptr<Journal> journal;
    int id;

  private:
    bool alive_ = true;  // the pool must write false itself
};

// Poolable only through an interface that extends IPoolable.
class IPlaceable : public IPoolable {};
class Placed : public IPlaceable {
  public:
    bool isAlive() const override { return alive; }
    void setIsAlive(bool a) override { alive = a; }
    void SetBornProperties() override {}
    void SetDieProperties() override {}
    bool alive = true;
};

struct NoInterface {
    int value = 0;
};
class OtherInterface {
  public:
    virtual ~OtherInterface() = default;
};
class Unrelated : public OtherInterface {};

// The cast is unchecked, so p must come from a pool of Pooled.
int idOf(const std::shared_ptr<IPoolable>& p) {
    return p ? static_cast<Pooled&>(*p).id : 0;
}
}  // namespace

TEST(Pool, SpawnsInCreationOrderGivesNullWhenFullAndRevivesAFreedObjectAfterItsBirth) {
    auto journal = std::make_shared<Journal>();
    Pool pool = Pool::Of<Pooled>(3, journal);
    ASSERT_EQ(pool.iPoolableObjects().size(), 3u);
    for (const auto& object : pool.iPoolableObjects()) {
        EXPECT_FALSE(object->isAlive());
        EXPECT_EQ(static_cast<Pooled&>(*object).journal, journal);  // the same argument for every instance
    }

    EXPECT_EQ(idOf(pool.SpawnOneObject()), 1);
    EXPECT_EQ(idOf(pool.SpawnOneObject()), 2);
    EXPECT_EQ(idOf(pool.SpawnOneObject()), 3);
    EXPECT_EQ(pool.SpawnOneObject(), nullptr);
    EXPECT_EQ(pool.GetOneDieObject(), nullptr);

    // Index 1 holds number 2. Clearing its flag is enough to free it, and the next spawn must pick
    // it instead of building a fourth object.
    pool.iPoolableObjects()[1]->setIsAlive(false);
    auto again = pool.SpawnOneObject();
    EXPECT_EQ(idOf(again), 2);
    EXPECT_TRUE(again->isAlive());
    EXPECT_EQ(journal->births, (std::vector<std::string>{"1 dead", "2 dead", "3 dead", "2 dead"}));
    EXPECT_EQ(pool.iPoolableObjects().size(), 3u);
}

TEST(Pool, LookupsChangeNothingAndAnEmptyPoolGivesNullEverywhere) {
    // A negative size must act like 0 and give an empty pool, not an error.
    for (int size : {0, -2}) {
        Pool empty = Pool::Of<Pooled>(size, std::make_shared<Journal>());
        EXPECT_TRUE(empty.iPoolableObjects().empty());
        EXPECT_EQ(empty.GetOneDieObject(), nullptr);
        EXPECT_EQ(empty.GetOneAliveObject(), nullptr);
        EXPECT_EQ(empty.SpawnOneObject(), nullptr);
    }

    auto journal = std::make_shared<Journal>();
    Pool pool = Pool::Of<Pooled>(2, journal);
    EXPECT_EQ(pool.GetOneAliveObject(), nullptr);
    EXPECT_EQ(idOf(pool.GetOneDieObject()), 1);
    EXPECT_EQ(idOf(pool.GetOneDieObject()), 1);
    EXPECT_TRUE(journal->births.empty());
    pool.iPoolableObjects()[1]->setIsAlive(true);  // revived by an owner, as the placer does
    EXPECT_EQ(idOf(pool.GetOneAliveObject()), 2);
    // Number 2 is alive by now, so the spawn takes number 1, which then comes first in the alive
    // lookup too.
    EXPECT_EQ(idOf(pool.SpawnOneObject()), 1);
    EXPECT_EQ(idOf(pool.GetOneAliveObject()), 1);
}

TEST(Pool, RefusesAClassThatIsNotPoolableAndAcceptsOnePoolableThroughAnExtendingInterface) {
    const PoolClass refused[] = {PoolClass::Of<NoInterface>(), PoolClass::Of<Unrelated>()};
    for (const PoolClass& type : refused) {
        EXPECT_FALSE(type.implementsIPoolable());
        try {
            Pool pool(type, 3);
            ADD_FAILURE() << "a class without IPoolable was pooled";
        } catch (const std::exception& e) {
            EXPECT_STREQ(e.what(), "the class of Object don't implents the IPoolable interface");
        }
    }

    Pool placed(PoolClass::Of<Placed>(), 2);
    ASSERT_EQ(placed.iPoolableObjects().size(), 2u);
    EXPECT_FALSE(placed.iPoolableObjects()[0]->isAlive());
    EXPECT_NE(placed.SpawnOneObject(), nullptr);
}
