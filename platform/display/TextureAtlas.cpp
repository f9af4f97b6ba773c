/*
 * Reads atlas XML once in the constructor and keeps a ready sub-texture for each name in a sorted
 * map, which lets prefix searches walk one run of neighbours.
 */
#include "platform/display/TextureAtlas.h"

#include <pugixml.hpp>

#include <stdexcept>

namespace display {

TextureAtlas::TextureAtlas(TexturePtr texture, std::string_view xml) : texture_(std::move(texture)) {
    pugi::xml_document doc;
    if (!doc.load_buffer(xml.data(), xml.size())) throw std::runtime_error("texture atlas: XML does not parse");
    // The XML counts pixels, regions count stage units: x 64 at scale 2 becomes 32.
    const double scale = texture_->scale();
    // A missing root gives no entries rather than an error, a missing number reads as 0, and a
    // repeated name replaces the earlier region.
    for (pugi::xml_node sub : doc.child("TextureAtlas").children("SubTexture")) {
        const std::string name = sub.attribute("name").as_string();
        Rectangle region{sub.attribute("x").as_double() / scale, sub.attribute("y").as_double() / scale,
                         sub.attribute("width").as_double() / scale, sub.attribute("height").as_double() / scale};
        std::optional<Rectangle> frame;
        if (sub.attribute("frameWidth") && sub.attribute("frameHeight")) {
            frame = Rectangle{sub.attribute("frameX").as_double() / scale, sub.attribute("frameY").as_double() / scale,
                              sub.attribute("frameWidth").as_double() / scale,
                              sub.attribute("frameHeight").as_double() / scale};
        }
        regions_[name] = Texture::region(texture_, region, frame);
    }
}

TexturePtr TextureAtlas::getTexture(std::string_view name) const {
    auto it = regions_.find(name);
    return it == regions_.end() ? nullptr : it->second;
}

std::vector<TexturePtr> TextureAtlas::getTextures(std::string_view prefix) const {
    std::vector<TexturePtr> out;
    // Names with the prefix sit together, starting at lower_bound; an empty prefix takes them all.
    // Order is by character, so walk_10 comes before walk_2.
    for (auto it = regions_.lower_bound(prefix); it != regions_.end() && it->first.starts_with(prefix); ++it)
        out.push_back(it->second);
    return out;
}

std::vector<std::string> TextureAtlas::getNames(std::string_view prefix) const {
    std::vector<std::string> out;
    for (auto it = regions_.lower_bound(prefix); it != regions_.end() && it->first.starts_with(prefix); ++it)
        out.push_back(it->first);
    return out;
}

}  // namespace display
