#include "platform/display/Fonts.h"

#include <SDL_ttf.h>
#include <pugixml.hpp>

#include <stdexcept>
#include <tuple>

namespace display {
namespace {
struct OutlineFace {
    std::shared_ptr<const std::vector<std::uint8_t>> bytes;
    std::map<std::pair<int, bool>, TTF_Font*> sizes;
};

std::map<std::string, std::shared_ptr<BitmapFont>, std::less<>>& bitmapFonts() {
    static std::map<std::string, std::shared_ptr<BitmapFont>, std::less<>> fonts;
    return fonts;
}

std::map<std::string, OutlineFace, std::less<>>& outlineFaces() {
    static std::map<std::string, OutlineFace, std::less<>> faces;
    return faces;
}

bool nameIsBold(std::string_view name) { return name.find("Bold") != std::string_view::npos; }
}  // namespace

BitmapFont::BitmapFont(TexturePtr page, std::string_view xml) {
    pugi::xml_document doc;
    if (!doc.load_buffer(xml.data(), xml.size())) throw std::runtime_error("bitmap font: XML does not parse");
    pugi::xml_node font = doc.child("font");
    face_ = font.child("info").attribute("face").as_string();
    size_ = std::abs(font.child("info").attribute("size").as_double());
    lineHeight_ = font.child("common").attribute("lineHeight").as_double();
    base_ = font.child("common").attribute("base").as_double();
    const double scale = page->scale();
    for (pugi::xml_node c : font.child("chars").children("char")) {
        Glyph g;
        const double w = c.attribute("width").as_double(), h = c.attribute("height").as_double();
        if (w > 0 && h > 0)
            g.texture = Texture::region(page, {c.attribute("x").as_double() / scale, c.attribute("y").as_double() / scale,
                                               w / scale, h / scale});
        g.xOffset = c.attribute("xoffset").as_double();
        g.yOffset = c.attribute("yoffset").as_double();
        g.xAdvance = c.attribute("xadvance").as_double();
        glyphs_[static_cast<char32_t>(c.attribute("id").as_uint())] = g;
    }
    for (pugi::xml_node k : font.child("kernings").children("kerning"))
        kernings_[{static_cast<char32_t>(k.attribute("first").as_uint()),
                   static_cast<char32_t>(k.attribute("second").as_uint())}] = k.attribute("amount").as_double();
    if (glyphs_.empty()) throw std::runtime_error("bitmap font: no glyphs");
    if (size_ <= 0) size_ = lineHeight_;
}

const BitmapFont::Glyph* BitmapFont::glyph(char32_t code) const {
    auto it = glyphs_.find(code);
    return it == glyphs_.end() ? nullptr : &it->second;
}

double BitmapFont::kerning(char32_t first, char32_t second) const {
    auto it = kernings_.find({first, second});
    return it == kernings_.end() ? 0 : it->second;
}

void Fonts::registerBitmapFont(std::shared_ptr<BitmapFont> font, std::string name) {
    if (!font) return;
    if (name.empty()) name = font->face();
    bitmapFonts()[name] = std::move(font);
}

BitmapFont* Fonts::bitmapFont(std::string_view name) {
    auto it = bitmapFonts().find(name);
    return it == bitmapFonts().end() ? nullptr : it->second.get();
}

void Fonts::registerOutlineFont(std::string name, std::shared_ptr<const std::vector<std::uint8_t>> ttf) {
    auto& faces = outlineFaces();
    if (auto it = faces.find(name); it != faces.end())
        for (auto& [key, f] : it->second.sizes) TTF_CloseFont(f);
    faces[name] = OutlineFace{std::move(ttf), {}};
}

bool Fonts::hasOutlineFont(std::string_view name) { return outlineFaces().count(name) > 0; }

TTF_Font* Fonts::outlineFont(std::string_view name, int pixelSize, bool bold) {
    auto it = outlineFaces().find(name);
    if (it == outlineFaces().end() || !it->second.bytes) return nullptr;
    if (!TTF_WasInit() && TTF_Init() != 0) return nullptr;
    pixelSize = std::max(1, pixelSize);
    // A face that is bold already is not made bolder.
    const bool synthBold = bold && !nameIsBold(name);
    auto key = std::make_pair(pixelSize, synthBold);
    auto& sizes = it->second.sizes;
    if (auto s = sizes.find(key); s != sizes.end()) return s->second;
    const auto& bytes = *it->second.bytes;
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    TTF_Font* font = rw ? TTF_OpenFontRW(rw, 1, pixelSize) : nullptr;
    if (font && synthBold) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
    if (font) TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    sizes[key] = font;
    return font;
}

void Fonts::clear() {
    bitmapFonts().clear();
    for (auto& [name, face] : outlineFaces())
        for (auto& [key, f] : face.sizes)
            if (f) TTF_CloseFont(f);
    outlineFaces().clear();
}

}  // namespace display
