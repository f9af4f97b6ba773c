#pragma once
// The one way pooled entities enter play: a dead object of a pool is revived, configured to the
// requested type when it has another, put at a point chosen by a placement code and, for enemies
// coming in from outside, announced by an edge alert at the nearest screen edge. Pools never grow:
// a pool without a dead object skips the placement silently. Nothing is allocated.
#include <string>
#include <string_view>

#include "framework/Core/Asset/IPackAssets.h"
#include "framework/Extension/Optimization/PoolObject/Pool.h"
#include "platform/display/Geometry.h"

namespace Vx {

class IPlacable;

class Placer {
  public:
    static constexpr int _paddingDefaulft = 32;
    static constexpr double sizeTouchPad = 150;
    static constexpr double paddingAlert = 12;

    // The alert pool and the pack of the current game scene (not owned; a later scene's call
    // replaces them).
    static void Init(Ludora::Pool* alertPool, Ludora::IPackAssets* assetPack);
    // `poolPlacable` holds IPlacable objects; `point2D` is the point of code 2; `map2D` is ignored.
    static void Place(Ludora::Pool& poolPlacable, std::string_view configEntityType, int nbPlacable,
                      int placementType = 0, int statePlacable = 0, const display::Point* point2D = nullptr,
                      const void* map2D = nullptr);

    static Ludora::Pool* alertPool() { return _alertPool; }
    // The point the last computed code gave; a code outside the table places there again.
    static display::Point placementPoint() { return {_x, _y}; }

  private:
    static void PlaceOne(Ludora::Pool& pool, std::string_view type, int placementType, int state,
                         const display::Point* point2D);
    static void ComputePoint(int placementType, double r);
    static void PlaceAlert(const IPlacable& enemy);

    static inline Ludora::Pool* _alertPool = nullptr;
    static inline Ludora::IPackAssets* _assetPack = nullptr;
    static inline double _x = 0, _y = 0;
    // "Alert" + the enemy's type, built in place.
    static inline std::string _alertType;
};

}  // namespace Vx
