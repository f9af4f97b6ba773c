/*
 * Adds the logo first, since centring needs its measured size, then sets the two alpha values the
 * base class fades between and starts at the transparent one.
 */
#include "game/Scene/_01InitScene/UcaSplach.h"

#include "framework/Core/LuLudora.h"
#include "platform/display/Image.h"

namespace Vx {

UcaSplach::UcaSplach(Ludora::LuScene* scene, Ludora::IPackAssets& asset) : LuUcA(scene) {
    auto logo = std::make_shared<display::Image>(asset.GetTextureAtlas("Splach")->getTexture("LogoZr"));
    addChild(logo);
    setPosition((Ludora::LuLudora::gameWidth() - logo->width()) / 2, (Ludora::LuLudora::gameHeight() - logo->height()) / 2);
    HideProperties = {{"alpha", 0}};
    DisplayProperties = {{"alpha", 1}};
    SetHideProperties();
}

}  // namespace Vx
