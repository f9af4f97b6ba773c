/*
 * Makes two runs of buttons from two tables, world forces first and time scales after. A press
 * calls the matching setter on the scene given at construction, or does nothing when it is null.
 */
#include "game/Com/Ui/Uc/Debug/UcSpaceDbg.h"

#include <numbers>
#include <string_view>

#include "game/Scene/_Base/BaseGameSc.h"

namespace Vx {
namespace {

struct WorldForce {
    std::string_view label;
    double angleRad, velocity;
};

// Labels give the angle in degrees, with M for minus: M45 is -π/4. The velocity differs from row
// to row.
constexpr WorldForce kWorldForces[] = {
    {"WorldForce_00", 0, 0},
    {"bt_WorldForce_45", std::numbers::pi / 4, 1},
    {"bt_WorldForce_90", std::numbers::pi / 2, 1.5},
    {"WorldForce_180", std::numbers::pi, 2},
    {"bt_WorldForce_M45", -std::numbers::pi / 4, 2.5},
};

struct TimeScale {
    std::string_view label;
    double scale;
};

constexpr TimeScale kTimeScales[] = {{"NormalMow", 1}, {"SlowMow", 0.2}, {"SpeedMow", 1.5}};

}  // namespace

UcSpaceDbg::UcSpaceDbg(BaseGameSc* scene) : UcDbgTab(0x00FF00), _scene(scene) {
    // The row is captured by reference, which holds because kWorldForces has static storage.
    for (const WorldForce& force : kWorldForces)
        AddButton(std::string(force.label), [this, &force] {
            if (_scene) _scene->setWorldForceTweened(force.angleRad, force.velocity);
        });
    for (const TimeScale& time : kTimeScales)
        AddButton(std::string(time.label), [this, scale = time.scale] {
            if (_scene) _scene->setTimeScale(scale);
        });
}

}  // namespace Vx
