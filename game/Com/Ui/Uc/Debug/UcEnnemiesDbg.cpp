/*
 * Makes one button per row of a table that gives the pool, entity type, count, placement and
 * starting state for Placer::Place. The constructor turns the row's Kind into one of its six pools
 * and its count into a final number, then stores both in the button's action, so a press has
 * nothing left to look up.
 */
#include "game/Com/Ui/Uc/Debug/UcEnnemiesDbg.h"

#include <string_view>

#include "game/Gll/GameMaster/Placer/Placer.h"

namespace Vx {
namespace {

// Rows name their pool by Kind because the table is constexpr, while the pools are known only when
// the tab is built.
enum class Kind { Missile, Chain, Mine, LaserGun, AsteroidBig, AsteroidSmall };

constexpr int kWaitToAppears = 7;
constexpr int kMove = 26;
// The count of a row that places one missile colour: the tab's _nbEntityPlace.
constexpr int kPerPress = -1;

// Several rows may share an entity type: the four LaserGun rows differ only in label and
// placementType.
struct Enemy {
    std::string_view label;
    Kind pool;
    std::string_view entityType;
    int count, placementType, state;
};

constexpr Enemy kEnemies[] = {
    {"MissileRed01", Kind::Missile, "MissileRed01", kPerPress, 16, kWaitToAppears},
    {"MissileRed02", Kind::Missile, "MissileRed02", kPerPress, 12, kWaitToAppears},
    {"MissileYellow01", Kind::Missile, "MissileYellow01", kPerPress, 10, kWaitToAppears},
    {"MissileYellow02", Kind::Missile, "MissileYellow02", kPerPress, 13, kWaitToAppears},
    {"MissileBlack01", Kind::Missile, "MissileBlack01", kPerPress, 15, kWaitToAppears},
    {"MissileBlack02", Kind::Missile, "MissileBlack02", kPerPress, 14, kWaitToAppears},
    {"MissileChain", Kind::Chain, "MissileChain", 1, 10, kWaitToAppears},
    {"Mine", Kind::Mine, "Mine", 3, 13, kWaitToAppears},
    {"LaserGunHL", Kind::LaserGun, "LaserGun", 1, 10, kWaitToAppears},
    {"LaserGunHR", Kind::LaserGun, "LaserGun", 1, 11, kWaitToAppears},
    {"LaserGunVT", Kind::LaserGun, "LaserGun", 1, 12, kWaitToAppears},
    {"LaserGunVB", Kind::LaserGun, "LaserGun", 1, 17, kWaitToAppears},
    {"AsteroidBig", Kind::AsteroidBig, "AsteroidBig", 1, 16, kWaitToAppears},
    {"AsteroidSmall", Kind::AsteroidSmall, "AsteroidSmall", 1, 16, kMove},
};

}  // namespace

UcEnnemiesDbg::UcEnnemiesDbg(Ludora::Pool* poolMissileChain, Ludora::Pool* poolMissile,
                             Ludora::Pool* poolMine, Ludora::Pool* poolLaserGun,
                             Ludora::Pool* poolAsteroidBig, Ludora::Pool* poolAsteroidSmall)
    : UcDbgTab(0xFF0000) {
    auto poolOf = [=](Kind kind) {
        switch (kind) {
            case Kind::Missile:
                return poolMissile;
            case Kind::Chain:
                return poolMissileChain;
            case Kind::Mine:
                return poolMine;
            case Kind::LaserGun:
                return poolLaserGun;
            case Kind::AsteroidBig:
                return poolAsteroidBig;
            case Kind::AsteroidSmall:
                return poolAsteroidSmall;
        }
        // The cast keeps the lambda's deduced return type the same as in the cases above; a bare
        // nullptr would not compile.
        return static_cast<Ludora::Pool*>(nullptr);
    };
    for (const Enemy& enemy : kEnemies) {
        // A count of -1 becomes 5, so MissileRed01 places five, while Mine keeps its own 3.
        const int count = enemy.count == kPerPress ? _nbEntityPlace : enemy.count;
        // The row can be captured by reference because kEnemies has static storage. The pool is
        // copied, since poolOf and the parameters end with the constructor.
        AddButton(std::string(enemy.label), [pool = poolOf(enemy.pool), &enemy, count] {
            if (pool) Placer::Place(*pool, enemy.entityType, count, enemy.placementType, enemy.state);
        });
    }
}

}  // namespace Vx
