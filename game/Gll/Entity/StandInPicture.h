#pragma once
// Stands in for the pictures of the entity classes that are not built yet: the texture named by
// the entity type in an atlas, centred on the entity's origin.
#include <memory>
#include <string_view>

#include "framework/Core/Asset/IPackAssets.h"
#include "platform/display/Image.h"

namespace Vx {

// Replaces `image` in `sprite` by the named texture; a missing texture leaves it as it was.
inline void ShowStandInPicture(display::Sprite& sprite, std::shared_ptr<display::Image>& image,
                               Ludora::IPackAssets& pack, std::string_view atlas, std::string_view name) {
    display::TexturePtr texture = pack.GetTextureAtlas(atlas)->getTexture(name);
    if (!texture) return;
    if (image) image->removeFromParent();
    image = std::make_shared<display::Image>(texture);
    image->setPosition(-image->width() / 2, -image->height() / 2);
    sprite.addChild(image);
}

}  // namespace Vx
