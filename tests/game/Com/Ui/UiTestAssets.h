#pragma once
// The game's own interface pictures and fonts for the control tests, straight from the embedded
// members: the "UiCom" and "UiHome" atlases, the outline fonts under their pack names and the
// bitmap font; beside the kit's test helpers, pixel colours as 0xRRGGBB.
#include <SDL.h>
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "assets/Embedded.h"
#include "platform/display/Fonts.h"
#include "platform/display/RenderToImage.h"
#include "platform/display/TextureAtlas.h"
#include "tests/platform/ui/UiTestSupport.h"

namespace uitest {

inline std::span<const unsigned char> member(const std::string& name) {
    const embedded::File* f = embedded::find(name);
    if (!f) throw std::runtime_error("no embedded member " + name);
    return f->bytes;
}

inline const display::TextureAtlas& atlas(const std::string& name) {
    static std::map<std::string, std::shared_ptr<display::TextureAtlas>> cache;
    auto& a = cache[name];
    if (!a) {
        auto xml = member(name + "_AtlasXml");
        a = std::make_shared<display::TextureAtlas>(
            display::Texture::fromImageBytes(member(name + "_SpritesSheet")),
            std::string_view(reinterpret_cast<const char*>(xml.data()), xml.size()));
    }
    return *a;
}

inline display::TexturePtr texture(const std::string& atlasName, const std::string& name) {
    display::TexturePtr t = atlas(atlasName).getTexture(name);
    if (!t) throw std::runtime_error("no texture " + name);
    return t;
}

inline void registerFonts() {
    for (const char* name : {"OpenSansBold", "OpenSansRegular"}) {
        if (display::Fonts::hasOutlineFont(name)) continue;
        auto bytes = member(name);
        display::Fonts::registerOutlineFont(
            name, std::make_shared<std::vector<std::uint8_t>>(bytes.begin(), bytes.end()));
    }
    if (!display::Fonts::bitmapFont("BmpOpenSansBold")) {
        auto xml = member("BmpOpenSansBold_FntXml");
        display::Fonts::registerBitmapFont(
            std::make_shared<display::BitmapFont>(
                display::Texture::fromImageBytes(member("BmpOpenSansBold_SpritesSheet")),
                std::string_view(reinterpret_cast<const char*>(xml.data()), xml.size())),
            "BmpOpenSansBold");
    }
}

// Whether two boxes overlap, and whether the first lies within the second.
inline bool intersect(const display::Rectangle& a, const display::Rectangle& b) {
    return a.x < b.right() && b.x < a.right() && a.y < b.bottom() && b.y < a.bottom();
}
inline bool inside(const display::Rectangle& a, const display::Rectangle& b) {
    return a.x >= b.x && a.y >= b.y && a.right() <= b.right() && a.bottom() <= b.bottom();
}

// 0xRRGGBB of one pixel.
inline std::uint32_t rgb(SDL_Surface* s, int x, int y) {
    return display::pixelAt(s, x, y) >> 8;
}
// Two 0xRRGGBB colours whose every channel differs by at most `tolerance`.
inline bool near(std::uint32_t a, std::uint32_t b, int tolerance = 24) {
    for (int shift : {16, 8, 0})
        if (std::abs(static_cast<int>((a >> shift) & 255) - static_cast<int>((b >> shift) & 255)) > tolerance)
            return false;
    return true;
}
// Pixels of a rectangle whose colour is near `colour` (each channel within `tolerance`).
inline int countNear(SDL_Surface* s, display::Rectangle r, std::uint32_t colour, int tolerance = 24) {
    int n = 0;
    for (int y = static_cast<int>(r.y); y < static_cast<int>(r.bottom()); ++y)
        for (int x = static_cast<int>(r.x); x < static_cast<int>(r.right()); ++x)
            n += near(rgb(s, x, y), colour, tolerance);
    return n;
}

inline bool isNear(SDL_Surface* s, int x, int y, std::uint32_t colour, int tolerance = 3) {
    return countNear(s, {static_cast<double>(x), static_cast<double>(y), 1, 1}, colour, tolerance) == 1;
}

}  // namespace uitest
