#pragma once
// A chain member's record: its two anchors, its sprite and what the chain last measured of it.
// Made with the member and never reset, so it keeps its values across the member's deaths.
#include <limits>
#include <memory>

#include "platform/display/DisplayObject.h"

namespace Vx {

class ChainLink {
  public:
    using Object = std::shared_ptr<display::DisplayObject>;

    // `head`: the member's nose marker, measured from; `tail`: the point the member behind
    // measures to; `chainLinkDisplayObject`: the member's sprite, which the member behind follows.
    ChainLink(Object head, Object tail, Object chainLinkDisplayObject)
        : _head(std::move(head)),
          _tail(std::move(tail)),
          _chainLinkDisplayObject(std::move(chainLinkDisplayObject)) {}

    const Object& head() const { return _head; }
    const Object& tail() const { return _tail; }
    const Object& chainLinkDisplayObject() const { return _chainLinkDisplayObject; }

    bool isHeadChain = false;
    // Linked to the member ahead in this frame.
    bool isChained = false;
    // The member behind is linked to this one; written only by the member behind.
    bool hadChildChained = false;
    // What the member follows when no decoy is set.
    Object target;
    // Game units, from this member's head anchor to the tail anchor of the member ahead.
    double distancePreviousChainLink = 0;
    // Radians; NaN until the member's first update.
    double rotation = std::numeric_limits<double>::quiet_NaN();

  private:
    Object _head, _tail, _chainLinkDisplayObject;
};

}  // namespace Vx
