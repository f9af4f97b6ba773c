#pragma once
// Named regions of one texture, read from the usual atlas XML:
// <TextureAtlas><SubTexture name x y width height [frameX frameY frameWidth frameHeight]/>...
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display/Texture.h"

namespace display {

class TextureAtlas {
public:
    // Throws std::runtime_error when the XML does not parse.
    TextureAtlas(TexturePtr texture, std::string_view xml);

    // Null when the atlas has no such name.
    TexturePtr getTexture(std::string_view name) const;
    // Every texture whose name starts with the prefix, in name order (frame sequences).
    std::vector<TexturePtr> getTextures(std::string_view prefix = {}) const;
    std::vector<std::string> getNames(std::string_view prefix = {}) const;
    const TexturePtr& texture() const { return texture_; }

private:
    TexturePtr texture_;
    std::map<std::string, TexturePtr, std::less<>> regions_;
};

}  // namespace display
