/*
 * Presses the buttons of the "Ennemies" tab and checks what comes alive in the pools of the world:
 * how many, of which type, in which state and where. A table ties a label to its pool, and the
 * alert pool is counted beside it. The first test clears the world after each label so that counts
 * start from zero; the second lets the laser guns pile up on purpose, to reach the limit of four.
 */
#include "game/Com/Ui/Uc/Debug/UcEnnemiesDbg.h"

#include <gtest/gtest.h>

#include "game/Gll/Interface/IPlacable.h"
#include "tests/game/Com/Ui/Uc/Debug/DebugFixture.h"

namespace {

class UcEnnemiesDbgTest : public test::DebugTest {
  protected:
    // Adds up isAlive() as 0 or 1, since dead objects stay in the pool's list and its size would
    // not tell.
    static int alive(const Vx::BaseGameSc::PoolPtr& pool) {
        int n = 0;
        for (const auto& object : pool->iPoolableObjects()) n += object->isAlive();
        return n;
    }
};

TEST_F(UcEnnemiesDbgTest, EachButtonSendsItsEnemiesInFromOutsideWithTheirAlerts) {
    makeWorld();
    enter();
    using Pools = Vx::BaseGameSc;
    const struct {
        const char* label;
        // A pointer to member, so that the table can name a pool; it is bound to the current world
        // in the loop with (*world).*(row.pool).
        Vx::BaseGameSc::PoolPtr Pools::*pool;
        const char* type;
        int count, state;
        bool alerted;
    } rows[] = {
        {"MissileRed01", &Pools::_poolMissile, "MissileRed01", 5, 7, true},
        {"MissileRed02", &Pools::_poolMissile, "MissileRed02", 5, 7, true},
        {"MissileYellow01", &Pools::_poolMissile, "MissileYellow01", 5, 7, true},
        {"MissileYellow02", &Pools::_poolMissile, "MissileYellow02", 5, 7, true},
        {"MissileBlack01", &Pools::_poolMissile, "MissileBlack01", 5, 7, true},
        {"MissileBlack02", &Pools::_poolMissile, "MissileBlack02", 5, 7, true},
        {"MissileChain", &Pools::_poolMissileChain, "MissileChain", 1, 7, true},
        {"Mine", &Pools::_poolMine, "Mine", 3, 7, true},
        {"LaserGunHL", &Pools::_poolLaserGun, "LaserGun", 1, 7, false},
        {"LaserGunVB", &Pools::_poolLaserGun, "LaserGun", 1, 7, false},
        {"AsteroidBig", &Pools::_poolAsteroidBig, "AsteroidBig", 1, 7, true},
        {"AsteroidSmall", &Pools::_poolAsteroidSmall, "AsteroidSmall", 1, 26, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.label);
        pressOn("Ennemies", row.label);
        const auto& pool = (*world).*(row.pool);
        // Counts the whole pool, which six missile labels share, so it relies on the restart at
        // the end of the previous row.
        EXPECT_EQ(alive(pool), row.count);
        for (const auto& object : pool->iPoolableObjects()) {
            if (!object->isAlive()) continue;
            const auto& enemy = dynamic_cast<const Vx::IPlacable&>(*object);
            EXPECT_EQ(enemy.entityType(), row.type);
            EXPECT_EQ(enemy.state(), row.state);
            // Outside, or on the edge for a laser gun, whose reach is nothing.
            EXPECT_TRUE(enemy.x() <= 0 || enemy.x() >= 800 || enemy.y() <= 0 || enemy.y() >= 450)
                << enemy.x() << ", " << enemy.y();
        }
        // One alert for each enemy: 5 for a missile button, 3 for the mines, none for the laser
        // guns and the small asteroid.
        EXPECT_EQ(alive(world->_poolAlert), row.alerted ? row.count : 0);
        world->Restart();
        // At 60 frames a second 80 frames are 1.33 s, just past that time, so the next row counts
        // its own alerts alone.
        frames(80);  // the alerts leave after 1.3 s
    }
}

TEST_F(UcEnnemiesDbgTest, LaserGunsComeFromTheirOwnEdgeAndAFifthWaitsForOneToDie) {
    makeWorld();
    enter();
    const struct {
        const char* label;
        bool horizontal;
    } guns[] = {{"LaserGunHL", true}, {"LaserGunHR", true}, {"LaserGunVT", false}, {"LaserGunVB", false}};
    for (const auto& gun : guns) {
        SCOPED_TRACE(gun.label);
        // The guns are not cleared between labels, so this runs 0, 1, 2, 3 and also serves below
        // as the index of the new gun. That holds while the pool hands out its objects in list
        // order and no gun dies.
        const int before = alive(world->_poolLaserGun);
        pressOn("Ennemies", gun.label);
        ASSERT_EQ(alive(world->_poolLaserGun), before + 1);
        const auto& placed =
            dynamic_cast<const Vx::IPlacable&>(*world->_poolLaserGun->iPoolableObjects()[before]);
        // A gun from the top or the bottom must have its x strictly between 0 and 800, or it would
        // count as horizontal here.
        const bool outLeftOrRight = placed.x() <= 0 || placed.x() >= 800;
        EXPECT_EQ(outLeftOrRight, gun.horizontal);
    }
    // All four are still alive, so a fifth press must leave the count as it is.
    pressOn("Ennemies", "LaserGunHL");
    EXPECT_EQ(alive(world->_poolLaserGun), 4);
}

}  // namespace
