/*
 * Works out where an object goes from its size, the room around it and a key per axis. The screen
 * and reference variants differ only in the room they hand to one shared calculation, which treats
 * both axes alike through a table of keys; the setters then store the computed point. The
 * remaining helpers centre, space out or switch off children directly. No state is kept, and sizes
 * are read at the moment of the call, so a later change of size needs another call.
 */
#include "framework/Helper/HlpDisplayObject.h"

#include <cmath>

#include "framework/Core/LuLudora.h"
#include "framework/Enums/EnumAlign.h"

namespace Ludora {
namespace {
// One axis: the key's offsets in a table, size is the object's extent, room the screen's.
struct AxisKeys {
    // The tables below fill these by position and all five have the same type, so a swapped pair
    // would still compile and silently misplace objects.
    std::string_view out, near, center, far, farOut;
};
constexpr AxisKeys kVertical{EnumVAlign::TOP_OUT, EnumVAlign::TOP, EnumVAlign::CENTER, EnumVAlign::BOTTOM,
                             EnumVAlign::BOTTOM_OUT};
constexpr AxisKeys kHorizontal{EnumHAlign::LEFTOUT, EnumHAlign::LEFT, EnumHAlign::CENTER, EnumHAlign::RIGHT,
                               EnumHAlign::RIGHTOUT};

// The margin pushes inward for near and far, outward for the two out keys, and is ignored for
// center. With size 100, room 800 and margin 10, the results in field order are -110, 10, 350, 690
// and 810. An object larger than the room gets a negative centre position, so it overhangs equally
// on both sides.
double place(const AxisKeys& keys, std::string_view key, double margin, double size, double room) {
    if (key == keys.out) return -size - margin;
    if (key == keys.near) return margin;
    if (key == keys.center) return (room - size) / 2;
    if (key == keys.far) return room - size - margin;
    if (key == keys.farOut) return room + margin;
    return 0;
}

display::Point pointIn(const display::DisplayObject& object, double roomWidth, double roomHeight,
                       std::string_view vAlign, double vMargin, std::string_view hAlign, double hMargin) {
    // Callers name the vertical key first, but a point is x first, so the order turns round here.
    return {place(kHorizontal, hAlign, hMargin, object.width(), roomWidth),
            place(kVertical, vAlign, vMargin, object.height(), roomHeight)};
}
}  // namespace

display::Point HlpDisplayObject::GetPositionPointOnScreen(const display::DisplayObject& object,
                                                          std::string_view vAlign, double vMargin,
                                                          std::string_view hAlign, double hMargin) {
    return pointIn(object, LuLudora::gameWidth(), LuLudora::gameHeight(), vAlign, vMargin, hAlign, hMargin);
}

void HlpDisplayObject::SetPositionOnScreen(display::DisplayObject& object, std::string_view vAlign,
                                           double vMargin, std::string_view hAlign, double hMargin) {
    // The object's present position plays no part, so repeating the call with an unchanged size
    // gives the same place.
    display::Point p = GetPositionPointOnScreen(object, vAlign, vMargin, hAlign, hMargin);
    object.setPosition(p.x, p.y);
}

display::Point HlpDisplayObject::GetPositionPointFromDisplayObject(const display::DisplayObject& object,
                                                                   const display::DisplayObject& reference,
                                                                   std::string_view vAlign, double vMargin,
                                                                   std::string_view hAlign, double hMargin) {
    // Only the reference's size is read, not its position: a 50-wide object centred on a 200-wide
    // reference gets x 75 wherever the reference stands. For a sibling of the reference, the
    // caller has to add the reference's own x and y.
    return pointIn(object, reference.width(), reference.height(), vAlign, vMargin, hAlign, hMargin);
}

void HlpDisplayObject::SetPositionPointFromDisplayObject(display::DisplayObject& object,
                                                         const display::DisplayObject& reference,
                                                         std::string_view vAlign, double vMargin,
                                                         std::string_view hAlign, double hMargin) {
    display::Point p = GetPositionPointFromDisplayObject(object, reference, vAlign, vMargin, hAlign, hMargin);
    object.setPosition(p.x, p.y);
}

std::shared_ptr<display::Sprite> HlpDisplayObject::CreateSpriteWithCenteredDisplayObject(
    const std::shared_ptr<display::DisplayObject>& object) {
    auto sprite = std::make_shared<display::Sprite>();
    // Replaces any earlier position: an 80 by 40 object goes to (-40, -20), so turning or scaling
    // the sprite works about the middle. The object is dereferenced at once and must not be null.
    object->setPosition(-object->width() / 2, -object->height() / 2);
    sprite->addChild(object);
    return sprite;
}

void HlpDisplayObject::SetAllChildNoneTouchable(display::DisplayObjectContainer& container) {
    // The container's own flag is untouched, and children added later keep theirs.
    for (const auto& child : container.children()) child->setTouchable(false);
}

void HlpDisplayObject::SetHorizontalMarginBetweenChild(display::DisplayObjectContainer& container,
                                                       int margin) {
    const auto& children = container.children();
    // Starting at the second child leaves the first as the anchor and makes an empty or
    // single-child container a no-op.
    for (std::size_t i = 1; i < children.size(); ++i) {
        const display::DisplayObject& previous = *children[i - 1];
        // The previous child has already been moved, so positions build on each other. From x 10.5
        // with widths of 20.3 and margin 5, the second child goes to 35 (from 35.8) and the third
        // to 60 (from 60.3).
        children[i]->setX(std::trunc(previous.x() + previous.width() + margin));
    }
}

double HlpDisplayObject::GetLargerSide(const display::DisplayObject& object) {
    const double w = object.width(), h = object.height();
    return w > h ? w : h;
}

}  // namespace Ludora
