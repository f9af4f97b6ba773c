/*
 * Keeps the program's fonts in one registry, looked up by name. Bitmap fonts are parsed once from
 * XML. Outline fonts are a face per name, from which a short list of sized openings and a larger
 * set of cached glyph sets are made on demand, both ordered by recent use. Glyph sets share one
 * atlas, and it is asked to drop unused pages whenever cached images are let go. Registering an
 * outline name again first removes what was built from the old face.
 */
#include "platform/display/Fonts.h"

#include <SDL_ttf.h>
#include <pugixml.hpp>

#include <algorithm>
#include <list>
#include <stdexcept>
#include <tuple>

#include "platform/display/GlyphAtlas.h"
#include "platform/display/OutlineFace.h"
#include "platform/display/OutlineGlyphs.h"

namespace display {
namespace {
// One opening of a face at one size and boldness. The registry's list owns the font and closes it
// when the entry goes.
struct OpenFont {
    std::shared_ptr<OutlineFace> face;
    int pixelSize;
    bool synthBold;
    TTF_Font* font;
};

using GlyphsKey = std::tuple<std::string, int, bool>;

// Everything the fonts hold, so that its end (clear() or the program's) closes every font.
struct Registry {
    std::shared_ptr<GlyphAtlas> atlas = std::make_shared<GlyphAtlas>();
    std::map<std::string, std::shared_ptr<BitmapFont>, std::less<>> bitmapFonts;
    std::map<std::string, std::shared_ptr<OutlineFace>, std::less<>> faces;
    // Weak, so this map finds a set that is still in use without keeping it alive; the spare list
    // and the fields do that.
    std::map<GlyphsKey, std::weak_ptr<OutlineGlyphs>> glyphs;
    std::list<std::shared_ptr<OutlineGlyphs>> spareGlyphs;  // most recently asked for first
    std::list<OpenFont> open;                               // most recently used first

    ~Registry() { clear(); }
    void clear() {
        // Sized fonts are closed before their faces, as they read the bytes of the face. Faces are
        // closed explicitly because a holder elsewhere may keep the object itself alive.
        closeFonts([](const OpenFont&) { return true; });
        spareGlyphs.clear();
        glyphs.clear();
        for (auto& [name, face] : faces) face->close();
        faces.clear();
        bitmapFonts.clear();
        atlas->clear();
    }
    template <class Pred>
    void closeFonts(Pred pred) {
        // Closing and erasing happen in one step, so no closed font stays in the list to be closed
        // twice.
        std::erase_if(open, [&](const OpenFont& f) {
            if (!pred(f)) return false;
            TTF_CloseFont(f.font);
            return true;
        });
    }
    // The set asked for goes first; a set no field holds any more keeps its metrics (shrink to fit
    // measures with them) but not its images, so that pages of sizes left behind are let go.
    void keepSpare(const std::shared_ptr<OutlineGlyphs>& set) {
        // Splicing moves the existing entry to the front, so a set is listed once however often it
        // is asked for.
        if (auto at = std::find(spareGlyphs.begin(), spareGlyphs.end(), set); at != spareGlyphs.end())
            spareGlyphs.splice(spareGlyphs.begin(), spareGlyphs, at);
        else
            spareGlyphs.push_front(set);
        bool released = false;
        // Each call adds at most one set, so dropping one from the back is enough to return to the
        // limit. Map entries whose set has died are swept out at the same time.
        if (spareGlyphs.size() > Fonts::kSpareGlyphSets) {
            spareGlyphs.pop_back();
            std::erase_if(glyphs, [](const auto& entry) { return entry.second.expired(); });
            released = true;
        }
        // A use count of 1 means the spare list is the only owner, since the weak entries in the
        // map do not count. The set just asked for is skipped because it is about to be used.
        for (const auto& spare : spareGlyphs)
            if (spare != set && spare.use_count() == 1 && spare->forgetImages()) released = true;
        if (released) atlas->releaseUnused();
    }
};

Registry& registry() {
    static Registry r;
    return r;
}

// A case-sensitive search anywhere in the name: SemiBold counts as bold, while a lower-case bold
// does not.
bool nameIsBold(std::string_view name) { return name.find("Bold") != std::string_view::npos; }
}  // namespace

BitmapFont::BitmapFont(TexturePtr page, std::string_view xml) {
    pugi::xml_document doc;
    if (!doc.load_buffer(xml.data(), xml.size())) throw std::runtime_error("bitmap font: XML does not parse");
    pugi::xml_node font = doc.child("font");
    face_ = font.child("info").attribute("face").as_string();
    // BMFont files may store the size as a negative number, so only its magnitude is kept.
    size_ = std::abs(font.child("info").attribute("size").as_double());
    lineHeight_ = font.child("common").attribute("lineHeight").as_double();
    base_ = font.child("common").attribute("base").as_double();
    const double scale = page->scale();
    for (pugi::xml_node c : font.child("chars").children("char")) {
        Glyph g;
        const double w = c.attribute("width").as_double(), h = c.attribute("height").as_double();
        // The rectangle is given in page pixels and the region in the page's units: at scale 2, x
        // 64 and width 20 become 32 and 10. A glyph without area keeps a null texture but still
        // has its advance.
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
    // XML that parses but has another structure ends up here too, because missing nodes simply
    // read as empty.
    if (glyphs_.empty()) throw std::runtime_error("bitmap font: no glyphs");
    if (size_ <= 0) size_ = lineHeight_;
}

// The glyph table is filled only by the constructor, so the pointer stays good for as long as the
// font lives.
const BitmapFont::Glyph* BitmapFont::glyph(char32_t code) const {
    auto it = glyphs_.find(code);
    return it == glyphs_.end() ? nullptr : &it->second;
}

// The pair is ordered: an amount stored for A then V says nothing about V then A.
double BitmapFont::kerning(char32_t first, char32_t second) const {
    auto it = kernings_.find({first, second});
    return it == kernings_.end() ? 0 : it->second;
}

void Fonts::registerBitmapFont(std::shared_ptr<BitmapFont> font, std::string name) {
    if (!font) return;
    if (name.empty()) name = font->face();
    // A name already in use now leads to the new font, and the registry lets go of the old one, so
    // plain pointers from bitmapFont() should not be kept across this.
    registry().bitmapFonts[name] = std::move(font);
}

BitmapFont* Fonts::bitmapFont(std::string_view name) {
    auto& fonts = registry().bitmapFonts;
    auto it = fonts.find(name);
    return it == fonts.end() ? nullptr : it->second.get();
}

void Fonts::registerOutlineFont(std::string name, std::shared_ptr<const std::vector<std::uint8_t>> ttf) {
    Registry& r = registry();
    if (auto it = r.faces.find(name); it != r.faces.end()) {
        const OutlineFace* old = it->second.get();
        // Openings of the old face must close before the face and its bytes go.
        r.closeFonts([&](const OpenFont& f) { return f.face.get() == old; });
        it->second->close();
        // Spare sets of other names go as well and are built again when next needed. A field that
        // still holds an old set keeps it, but new requests no longer find it.
        r.spareGlyphs.clear();
        std::erase_if(r.glyphs, [&](const auto& entry) { return std::get<0>(entry.first) == name; });
    }
    auto face = std::make_shared<OutlineFace>(name, std::move(ttf));
    r.faces[std::move(name)] = std::move(face);
}

bool Fonts::hasOutlineFont(std::string_view name) {
    return registry().faces.count(name) > 0;
}

// Tries three ways in order: an opening that matches exactly, a resized one when the list is full,
// and a new one. Whichever is used moves to the front.
TTF_Font* Fonts::openAtSize(const std::shared_ptr<OutlineFace>& face, int pixelSize, bool synthBold) {
    if (!face || !face->isOpen()) return nullptr;
    pixelSize = std::max(1, pixelSize);
    auto& open = registry().open;
    for (auto it = open.begin(); it != open.end(); ++it) {
        if (it->face != face || it->pixelSize != pixelSize || it->synthBold != synthBold) continue;
        open.splice(open.begin(), open, it);
        return it->font;
    }
    // When full, the least recently used opening of the same face takes the new size: cheaper than
    // opening the face again.
    if (open.size() >= kOpenFonts) {
        for (auto it = open.rbegin(); it != open.rend(); ++it) {
            // The resize is tested last, so only an opening of the right face and boldness is ever
            // changed. If it fails, the next older one is tried.
            if (it->face != face || it->synthBold != synthBold || TTF_SetFontSize(it->font, pixelSize) != 0)
                continue;
            it->pixelSize = pixelSize;
            // A reverse iterator's base points one element further on, so stepping once before
            // taking it names this same entry.
            open.splice(open.begin(), open, std::next(it).base());
            return open.front().font;
        }
    }
    TTF_Font* font = face->open(pixelSize, synthBold);
    if (!font) return nullptr;
    open.push_front({face, pixelSize, synthBold, font});
    // The new font is at the front, so the one closed here is the least recently used and not the
    // one returned.
    if (open.size() > kOpenFonts) {
        TTF_CloseFont(open.back().font);
        open.pop_back();
    }
    return font;
}

TTF_Font* Fonts::outlineFont(std::string_view name, int pixelSize, bool bold) {
    auto it = registry().faces.find(name);
    if (it == registry().faces.end()) return nullptr;
    // A face that is bold already is not made bolder.
    return openAtSize(it->second, pixelSize, bold && !nameIsBold(name));
}

std::shared_ptr<OutlineGlyphs> Fonts::outlineGlyphs(std::string_view name, int pixelSize, bool bold) {
    Registry& r = registry();
    auto face = r.faces.find(name);
    if (face == r.faces.end()) return nullptr;
    pixelSize = std::max(1, pixelSize);
    const bool synthBold = bold && !nameIsBold(name);
    GlyphsKey key{std::string(name), pixelSize, synthBold};
    // An unknown key creates an empty entry, which locks to null just like an expired one. If the
    // set then fails to load, that entry stays empty and usage() does not count it.
    std::shared_ptr<OutlineGlyphs> set = r.glyphs[key].lock();
    if (!set) {
        set = std::make_shared<OutlineGlyphs>(face->second, pixelSize, synthBold, r.atlas);
        if (!set->ok()) return nullptr;
        r.glyphs[key] = set;
    }
    r.keepSpare(set);
    return set;
}

void Fonts::clear() {
    registry().clear();
}

Fonts::Usage Fonts::usage() {
    Registry& r = registry();
    Usage u;
    u.openFonts = static_cast<int>(r.open.size());
    for (const auto& [name, face] : r.faces) u.openFonts += face->isOpen() ? 1 : 0;
    for (const auto& [key, set] : r.glyphs) u.glyphSets += set.expired() ? 0 : 1;
    u.atlasPages = r.atlas->pageCount();
    u.atlasBytes = r.atlas->pixelBytes();
    return u;
}

}  // namespace display
