/*
 * Makes one button per plane type. A press passes the row's type name to ConfigEntity of the plane
 * given at construction, or does nothing when that pointer is null.
 */
#include "game/Com/Ui/Uc/Debug/UcPlaneDbg.h"

#include <string_view>

#include "game/Gll/Entity/Hero/HeroPlane.h"

namespace Vx {
namespace {

struct PlaneChoice {
    std::string_view label, planeType;
};

constexpr PlaneChoice kPlanes[] = {
    {"Mirage", "PlaneMirage"}, {"FullBack", "PlaneFullBack"}, {"Eagle", "PlaneEagle"},
    {"Ghost", "PlaneGhost"},   {"XWung", "PlaneXWung"},       {"Faucon", "PlaneFaucon"},
    {"Manta", "PlaneManta"},
};

}  // namespace

// The plane is kept as a plain pointer and must outlive the last press.
UcPlaneDbg::UcPlaneDbg(HeroPlane* plane) : UcDbgTab(0x000000), _plane(plane) {
    for (const PlaneChoice& choice : kPlanes)
        AddButton(std::string(choice.label), [this, type = choice.planeType] {
            if (_plane) _plane->ConfigEntity(type);
        });
}

}  // namespace Vx
