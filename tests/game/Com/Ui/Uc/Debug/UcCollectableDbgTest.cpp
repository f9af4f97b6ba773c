/*
 * Presses the buttons of the "Collectables" tab in a freshly entered world and reads the outcome
 * from the collectable pool, not from the screen. The first test goes through twelve labels and
 * counts what came alive, by entity type and position; the second empties the pool with one kind
 * and asks for another. The kinds share this one pool, so the counts hold only if it is emptied
 * between labels.
 */
#include "game/Com/Ui/Uc/Debug/UcCollectableDbg.h"

#include <gtest/gtest.h>

#include "game/Gll/Interface/IPlacable.h"
#include "tests/game/Com/Ui/Uc/Debug/DebugFixture.h"

namespace {

class UcCollectableDbgTest : public test::DebugTest {};

TEST_F(UcCollectableDbgTest, EachButtonDropsFivePickupsOfItsKindInsideTheScreen) {
    const struct {
        const char* label;
        const char* type;
    } rows[] = {
        {"Coin", "CollectableCoin"},
        {"FireGun", "CollectableFireGun"},
        {"HeatSource", "CollectableHeatSource"},
        {"Invisible", "CollectableInvisible"},
        {"Life", "CollectableLife"},
        {"Medicine", "CollectableMedicine"},
        {"Emp", "CollectablesEmp"},
        {"Shield", "CollectableShield"},
        {"Immortal", "CollectablesImmortal"},
        {"SlowMo", "CollectableSlowMo"},
        {"Wall", "CollectableWall"},
        {"Garage", "CollectableGarage"},
    };
    makeWorld();
    enter();
    for (const auto& row : rows) {
        SCOPED_TRACE(row.label);
        pressOn("Collectables", row.label);
        int placed = 0, alive = 0;
        for (const auto& object : world->_poolCollectable->iPoolableObjects()) {
            if (!object->isAlive()) continue;
            ++alive;
            // A cast to a reference throws on a wrong type, so an object that is no IPlacable
            // fails the test instead of being passed over.
            const auto& pickup = dynamic_cast<const Vx::IPlacable&>(*object);
            if (pickup.entityType() != row.type) continue;
            ++placed;
            EXPECT_EQ(pickup.state(), 0);
            EXPECT_GE(pickup.x(), 32);
            EXPECT_LE(pickup.x(), 800 - 32);
            EXPECT_GE(pickup.y(), 32);
            EXPECT_LE(pickup.y(), 450 - 32);
        }
        EXPECT_EQ(placed, 5);
        // Equal to placed, so the press brought out no pickup of another type.
        EXPECT_EQ(alive, 5);
        // Without this the second label would find 10 alive, its own 5 and the 5 coins before
        // them.
        world->Restart();  // every pickup back to its pool
    }
}

TEST_F(UcCollectableDbgTest, AFullPoolPlacesWhatItHasLeft) {
    makeWorld();
    enter();
    for (int i = 0; i < 6; ++i) pressOn("Collectables", "Coin");  // 30: the pool is full
    pressOn("Collectables", "Shield");
    int shields = 0;
    for (const auto& object : world->_poolCollectable->iPoolableObjects())
        shields += object->isAlive() &&
                   dynamic_cast<const Vx::IPlacable&>(*object).entityType() == "CollectableShield";
    EXPECT_EQ(shields, 0);
}

}  // namespace
