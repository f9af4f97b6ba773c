/*
 * Stacks a doubled, 40% opaque star picture over the shared gradient and appends both to the
 * layout as one sprite, all in the constructor.
 */
#include "game/Gll/Entity/Backrgound/SpaceBackground.h"

#include "framework/Core/LuLudora.h"
#include "framework/Helper/HlpDisplayObject.h"
#include "game/Gll/Entity/Backrgound/SeaBackground.h"

namespace Vx {

SpaceBackground::SpaceBackground(Ludora::IPackAssets& packAssets, display::Sprite& layout)
    : _sprite(std::make_shared<display::Sprite>()) {
    _sprite->addChild(MakeBackdropGradient(kStops));
    auto image = std::make_shared<display::Image>(packAssets.GetTexture("BackgroundSpace_Sprite"));
    // The wrapper puts the picture's middle at its origin, so scaling by 2 grows it evenly around
    // the screen centre set below.
    _stars = Ludora::HlpDisplayObject::CreateSpriteWithCenteredDisplayObject(image);
    _stars->setScale(2);
    _stars->setAlpha(0.4);
    _stars->setPosition(Ludora::LuLudora::gameWidth() / 2.0, Ludora::LuLudora::gameHeight() / 2.0);
    _sprite->addChild(_stars);
    layout.addChild(_sprite);
    SetStyle(0);
}

}  // namespace Vx
