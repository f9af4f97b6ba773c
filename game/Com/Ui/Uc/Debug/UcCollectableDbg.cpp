/*
 * Makes one button per row of a constant table. A press hands the row's entity type to
 * Placer::Place with the pool given at construction, or does nothing when that pool is null.
 */
#include "game/Com/Ui/Uc/Debug/UcCollectableDbg.h"

#include <string_view>

#include "game/Gll/GameMaster/Placer/Placer.h"

namespace Vx {
namespace {

struct Pickup {
    std::string_view label, entityType;
};

// Emp and Immortal have types that begin with "Collectables", with an s; the names reach Placer
// exactly as written here.
constexpr Pickup kPickups[] = {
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

constexpr int kInScreenRandom = 0;
constexpr int kStateInit = 0;

}  // namespace

UcCollectableDbg::UcCollectableDbg(Ludora::Pool* poolCollectable)
    : UcDbgTab(0x0000FF), _poolCollectable(poolCollectable) {
    // The type copied into the action views a string literal, so it stays valid after the loop.
    for (const Pickup& pickup : kPickups)
        AddButton(std::string(pickup.label), [this, type = pickup.entityType] {
            if (_poolCollectable)
                Placer::Place(*_poolCollectable, type, _nbEntityPlace, kInScreenRandom, kStateInit);
        });
}

}  // namespace Vx
