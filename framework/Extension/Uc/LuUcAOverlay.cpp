/*
 * Puts one quad of the game's size and the given colour in the component and leaves the fading to
 * the base class.
 */
#include "framework/Extension/Uc/LuUcAOverlay.h"

#include <memory>

#include "framework/Core/LuLudora.h"
#include "platform/display/Quad.h"

namespace Ludora {

LuUcAOverlay::LuUcAOverlay(LuScene* scene, std::uint32_t color, double alpha) : LuUcA(scene) {
    setTouchable(false);
    DisplayProperties = {{"alpha", alpha}, {"visible", 1}};
    HideProperties = {{"alpha", 0}, {"visible", 0}};
    addChild(std::make_shared<display::Quad>(LuLudora::gameWidth(), LuLudora::gameHeight(), color));
    // Comes after both sets are filled: the base constructor has left the state at appeared and
    // the object visible.
    SetHideProperties();
}

}  // namespace Ludora
