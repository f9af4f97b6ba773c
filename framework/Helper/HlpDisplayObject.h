#pragma once
// Placement of display objects on the logical game screen (LuLudora's game width × height) or on
// another object, by the keys of EnumVAlign / EnumHAlign and a margin in game units. Sizes are the
// object's width and height as its parent sees them. An empty or unknown key leaves that
// coordinate at 0; keys are compared exactly.
#include <memory>
#include <string_view>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Geometry.h"

namespace Ludora {

class HlpDisplayObject {
  public:
    static display::Point GetPositionPointOnScreen(const display::DisplayObject& object,
                                                   std::string_view vAlign, double vMargin,
                                                   std::string_view hAlign, double hMargin);
    // Moves both coordinates, so one whose key is missing becomes 0.
    static void SetPositionOnScreen(display::DisplayObject& object, std::string_view vAlign, double vMargin,
                                    std::string_view hAlign, double hMargin);
    // The same with the reference's size for the screen's; relative to the reference's origin.
    static display::Point GetPositionPointFromDisplayObject(const display::DisplayObject& object,
                                                            const display::DisplayObject& reference,
                                                            std::string_view vAlign, double vMargin,
                                                            std::string_view hAlign, double hMargin);
    static void SetPositionPointFromDisplayObject(display::DisplayObject& object,
                                                  const display::DisplayObject& reference,
                                                  std::string_view vAlign, double vMargin,
                                                  std::string_view hAlign, double hMargin);
    // A new sprite holding the object at (−width / 2, −height / 2): its origin is the object's centre.
    static std::shared_ptr<display::Sprite> CreateSpriteWithCenteredDisplayObject(
        const std::shared_ptr<display::DisplayObject>& object);
    // Direct children only.
    static void SetAllChildNoneTouchable(display::DisplayObjectContainer& container);
    // Lays the direct children in a row from the first one's x, each running end truncated.
    static void SetHorizontalMarginBetweenChild(display::DisplayObjectContainer& container, int margin);
    // The height on a tie.
    static double GetLargerSide(const display::DisplayObject& object);
};

}  // namespace Ludora
