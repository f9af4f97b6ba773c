/*
 * Builds a backdrop once, in the constructor, as a sprite of two layers: the gradient image first,
 * then a group of five blobs drawn over it. Positions are fractions of the game size read at that
 * moment, so a later change of size does not move them.
 */
#include "game/Gll/Entity/Backrgound/SeaBackground.h"

#include <algorithm>
#include <string>

#include "framework/Core/LuLudora.h"

namespace Vx {

std::shared_ptr<display::Image> MakeBackdropGradient(std::span<const display::GradientStop> stops) {
    const int w = static_cast<int>(Ludora::LuLudora::gameWidth());
    const int h = static_cast<int>(Ludora::LuLudora::gameHeight());
    // On an 800 × 600 screen the radius is 744 while a corner is 500 from the centre, so the
    // corners stop short of the 255 colour.
    const double radius = 1.24 * std::min(w, h);
    return std::make_shared<display::Image>(
        display::radialGradientTexture(w, h, stops, w / 2.0, h / 2.0, radius));
}

SeaBackground::SeaBackground(Ludora::IPackAssets& packAssets, display::Sprite& layout,
                             std::span<const display::GradientStop> stops, std::uint32_t blobColor)
    : _sprite(std::make_shared<display::Sprite>()), _blobColor(blobColor) {
    _sprite->addChild(MakeBackdropGradient(stops));
    auto atlas = packAssets.GetTextureAtlas("Background");
    auto group = std::make_shared<display::Sprite>();
    for (std::size_t i = 0; i < _blobs.size(); ++i) {
        _blobs[i] = std::make_shared<display::Image>(atlas->getTexture("BlobSea0" + std::to_string(i + 1)));
        group->addChild(_blobs[i]);
    }
    const double W = Ludora::LuLudora::gameWidth(), H = Ludora::LuLudora::gameHeight();
    _blobs[0]->setPosition(W / 3, 0);
    _blobs[1]->setPosition(W / 10, H / 3);
    _blobs[2]->setPosition(W / 4, 2 * H / 3);
    _blobs[3]->setPosition(3 * W / 4, 2 * H / 5);
    // Placed by its own size: the bottom edges meet and a gap of W / 16 stays on the right, 50
    // when W is 800.
    _blobs[4]->setPosition(W - _blobs[4]->width() - W / 16, H - _blobs[4]->height());
    _sprite->addChild(group);
    layout.addChild(_sprite);
    // Comes after the loop above, because it dereferences all five blobs.
    SetStyle(0);
}

void SeaBackground::SetStyle(int) {
    for (const auto& blob : _blobs) blob->setColor(_blobColor);
}

}  // namespace Vx
