#pragma once
// The two screen-wrap rules that carry an object that has left the screen to the opposite edge.
// They read the logical game size and change only the object's position; vertical first, then
// horizontal, both possibly in one call. Both return true when they moved the object.
#include "platform/display/DisplayObject.h"

namespace Vx {

class Placement {
  public:
    // By heading: beyond an edge and heading further out, the object comes back r beyond the
    // opposite edge; one heading back in is left alone.
    static bool SetMirrorPlacement(double displayObjectRadius, display::DisplayObject& displayObject);
    // By margin: more than r beyond an edge, the object comes back r / 2 beyond the opposite one.
    static bool SetMirrorPlacement2(double displayObjectRadius, display::DisplayObject& displayObject);
};

}  // namespace Vx
