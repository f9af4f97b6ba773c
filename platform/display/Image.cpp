/*
 * Draws a texture over the quad's rectangle in the quad's colours, and draws nothing while it has
 * no texture.
 */
#include "platform/display/Image.h"

#include "platform/display/Painter.h"

namespace display {

// The base is built first, so the size is read before the pointer moves.
Image::Image(TexturePtr texture)
    : Quad(texture ? texture->width() : 0, texture ? texture->height() : 0, 0xFFFFFF), texture_(std::move(texture)) {}

void Image::setTexture(TexturePtr texture) { texture_ = std::move(texture); }

void Image::readjustSize() {
    if (texture_) setSize(texture_->width(), texture_->height());
}

void Image::render(Painter& painter) {
    if (!texture_) return;
    painter.drawQuad({0, 0, w_, h_}, colors_.data(), 1.0, texture_.get());
}

}  // namespace display
