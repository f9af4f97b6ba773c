/*
 * Turns a placement request into live objects: for each one wanted, a dead object is taken from
 * the pool, revived, configured, given a point and, if its type calls for it, paired with a marker
 * from the alert pool. The marker goes through the same PlaceOne path, one level deep. The
 * computed point, the alert pool and the marker's type string are static, so all callers share
 * them, and no marker shows until Init has supplied a pool.
 */
#include "game/Gll/GameMaster/Placer/Placer.h"

#include "framework/Core/LuLudora.h"
#include "framework/LuTools/LuMath.h"
#include "game/Gll/GameMaster/Placer/PlacementType.h"
#include "game/Gll/Interface/IPlacable.h"

namespace Vx {
namespace {

using Ludora::LuMath;
using P = PlacementType;

int W() {
    return static_cast<int>(Ludora::LuLudora::gameWidth());
}
int H() {
    return static_cast<int>(Ludora::LuLudora::gameHeight());
}
int draw(int lo, int hi) {
    return LuMath::RandomRangeInt(lo, hi);
}

// The edges that a combined code chooses between, by its draw.
struct Choice {
    int code, first, second;
};
constexpr Choice kTwoSided[] = {
    {P::OutScreen_LeftOrRight, P::OutScreen_Left, P::OutScreen_Right},
    {P::OutScreen_TopOrBottom, P::OutScreen_Top, P::OutScreen_Bottom_Mui},
    {P::OutScreen_LeftOrTop, P::OutScreen_Left, P::OutScreen_Top},
    {P::OutScreen_RightOrBottom, P::OutScreen_Right, P::OutScreen_Bottom_Mui},
};

bool contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

}  // namespace

void Placer::Init(Ludora::Pool* alertPool, Ludora::IPackAssets* assetPack) {
    _alertPool = alertPool;
    _assetPack = assetPack;
}

void Placer::Place(Ludora::Pool& poolPlacable, std::string_view configEntityType, int nbPlacable,
                   int placementType, int statePlacable, const display::Point* point2D, const void*) {
    for (int i = 0; i < nbPlacable; ++i)
        PlaceOne(poolPlacable, configEntityType, placementType, statePlacable, point2D);
}

void Placer::PlaceOne(Ludora::Pool& pool, std::string_view type, int placementType, int state,
                      const display::Point* point2D) {
    // Casting null gives null, so one test covers both an exhausted pool and an object of another
    // kind.
    auto* object = dynamic_cast<IPlacable*>(pool.GetOneDieObject().get());
    if (!object) return;
    object->SetBornProperties();
    if (object->entityType() != type) object->ConfigEntity(type);
    if (placementType == P::InScreen_Point2D) {
        object->PlaceOnGame(point2D->x, point2D->y, state);
    } else if (placementType != P::InScreen_Map2D) {
        // The radius is read after ConfigEntity, since a new type may change it; with radius 20 a
        // left-edge object starts at x = -20.
        ComputePoint(placementType, object->radiusPlacable());
        object->PlaceOnGame(_x, _y, state);
    }
    const std::string_view placed = object->entityType();
    const bool announced =
        contains(placed, "Missile") || contains(placed, "Mine") || contains(placed, "AsteroidBig");
    // A marker's own type, such as AlertMissile, also contains Missile; without the Alert test it
    // would ask for another marker in turn.
    if (announced && !contains(placed, "Alert")) PlaceAlert(*object);
}

void Placer::ComputePoint(int code, double r) {
    const int pad = _paddingDefaulft, pad2 = pad + static_cast<int>(sizeTouchPad);
    const int half = pad + static_cast<int>(sizeTouchPad / 2);
    for (const Choice& c : kTwoSided) {
        if (c.code == code) code = draw(0, 1) == 0 ? c.first : c.second;
    }
    // Relies on the four edge codes being consecutive: a draw of 1 gives 10 (left), a draw of 4
    // gives 13 (bottom).
    if (code == P::OutScreen_AllSideRdm) code = P::OutScreen_Left + draw(1, 4) - 1;
    switch (code) {
        case P::InScreen_Random:
            if (draw(0, 7) < 7) {
                _x = draw(pad, W() - pad);
                _y = draw(pad, H() - pad);
            } else {
                // A draw of 7 keeps 182 units (32 + 150) clear at the left, right and bottom, but
                // only 32 at the top.
                _x = draw(pad2, W() - pad2);
                _y = draw(pad, H() - pad2);
            }
            break;
        case P::OutScreen_Left:
            _x = -r, _y = draw(pad, H() - pad2);
            break;
        case P::OutScreen_Right:
            _x = W() + r, _y = draw(pad, H() - pad2);
            break;
        case P::OutScreen_Top:
            _x = draw(pad, W() - pad), _y = -r;
            break;
        case P::OutScreen_Bottom_Mui:
            _x = draw(pad2, W() - pad2), _y = H() + r;
            break;
        case P::OutScreen_Bottom:
            _x = draw(0, W()), _y = H() + r;
            break;
        case P::OutScreen_Bottom_Mui2:
            _x = draw(half, W() - half), _y = H() + r;
            break;
        default:
            break;  // the point of the last computed code stays
    }
}

void Placer::PlaceAlert(const IPlacable& enemy) {
    if (!_alertPool) return;
    const double w = W(), h = H();
    display::Point at;
    // A coordinate beyond an edge is pulled 12 units inside it and one on screen is kept: an enemy
    // at (-40, 300) gets its marker at (12, 300).
    at.x = enemy.x() < 0 ? paddingAlert : enemy.x() > w ? w - paddingAlert : enemy.x();
    at.y = enemy.y() < 0 ? paddingAlert : enemy.y() > h ? h - paddingAlert : enemy.y();
    _alertType.assign("Alert");
    _alertType.append(enemy.entityType());
    PlaceOne(*_alertPool, _alertType, P::InScreen_Point2D, 0, &at);
}

}  // namespace Vx
