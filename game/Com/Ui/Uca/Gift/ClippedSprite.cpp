/*
 * Limits a sprite's bounds, touches and drawing to one rectangle, kept in the sprite's own
 * coordinates.
 */
#include "game/Com/Ui/Uca/Gift/ClippedSprite.h"

#include "platform/display/Painter.h"

namespace Vx {

ClippedSprite::ClippedSprite(Ludora::LuScene* scene, display::Rectangle clipRect)
    : LuSprite(scene), clipRect_(clipRect) {}

display::Rectangle ClippedSprite::getBounds(const display::DisplayObject* targetSpace) const {
    // The clip is brought into targetSpace first, since both rectangles must share a frame to be
    // intersected.
    const display::Rectangle clip = getTransformationMatrix(targetSpace).transformBounds(clipRect_);
    return LuSprite::getBounds(targetSpace).intersected(clip);
}

display::DisplayObject* ClippedSprite::hitTest(display::Point local) {
    if (!clipRect_.contains(local.x, local.y)) return nullptr;
    return LuSprite::hitTest(local);
}

void ClippedSprite::render(display::Painter& painter) {
    // Push and pop must stay paired, or the clip would also cut what is drawn after this sprite.
    painter.pushClip(clipRect_);
    LuSprite::render(painter);
    painter.popClip();
}

}  // namespace Vx
