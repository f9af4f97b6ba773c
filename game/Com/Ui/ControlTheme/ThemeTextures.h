#pragma once
// A picture the interface cannot do without: a missing one is a broken build, reported at once.
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/display/TextureAtlas.h"

namespace Vx {

inline display::TexturePtr requireTexture(const display::TextureAtlas& atlas, std::string_view name) {
    display::TexturePtr t = atlas.getTexture(name);
    if (!t) throw std::runtime_error("texture not found in atlas: " + std::string(name));
    return t;
}

}  // namespace Vx
