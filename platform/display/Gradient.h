#pragma once
// Textures drawn at run time from colour stops (backdrops).
#include <cstdint>
#include <span>

#include "platform/display/Texture.h"

namespace display {

// A colour at a place of the gradient's 0…255 scale.
struct GradientStop {
    std::uint32_t rgb;  // 0xRRGGBB
    int ratio;          // 0…255
    double alpha = 1;   // 0…1
};

// A pixelWidth × pixelHeight texture filled with a radial gradient: ratio 0 at the centre, 255 on
// the circle of `radius` about it (pixels) and beyond. Between two stops the colour blends
// linearly; before the first and after the last the end stops' colours hold. `scale` as in
// Texture::fromSurface. Throws std::invalid_argument for a size or radius that is not positive,
// no stops, or ratios outside 0…255 or in descending order.
TexturePtr radialGradientTexture(int pixelWidth, int pixelHeight, std::span<const GradientStop> stops,
                                 double centreX, double centreY, double radius, double scale = 1);

}  // namespace display
