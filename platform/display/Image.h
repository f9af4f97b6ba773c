#pragma once
// A quad showing a texture, tinted by its colour (white leaves the picture as it is). A negative
// scale mirrors it.
#include "platform/display/Quad.h"
#include "platform/display/Texture.h"

namespace display {

class Image : public Quad {
public:
    explicit Image(TexturePtr texture);

    const TexturePtr& texture() const { return texture_; }
    // Changes the picture; the image keeps its size until readjustSize().
    void setTexture(TexturePtr texture);
    // Takes the texture's size again.
    void readjustSize();

    void render(Painter& painter) override;

private:
    TexturePtr texture_;
};

}  // namespace display
