#pragma once
// The fonts text fields can name: bitmap fonts (BMFont XML + page texture) and outline fonts
// (TrueType bytes, drawn by SDL_ttf at the screen's pixel size onto shared glyph pages). Only a few
// outline fonts are open at once, whatever the sizes asked for; clear() closes them all.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/display/Texture.h"

typedef struct _TTF_Font TTF_Font;

namespace display {

class OutlineFace;
class OutlineGlyphs;

class BitmapFont {
public:
    struct Glyph {
        TexturePtr texture;  // null for glyphs without pixels (space)
        double xOffset = 0, yOffset = 0, xAdvance = 0;
    };

    // Throws std::runtime_error when the XML does not parse or has no glyphs.
    BitmapFont(TexturePtr page, std::string_view fntXml);

    const std::string& face() const { return face_; }
    // The size the glyphs were drawn at, and the line metrics at that size.
    double size() const { return size_; }
    double lineHeight() const { return lineHeight_; }
    double baseline() const { return base_; }
    const Glyph* glyph(char32_t code) const;
    double kerning(char32_t first, char32_t second) const;

private:
    std::string face_;
    double size_ = 0, lineHeight_ = 0, base_ = 0;
    std::unordered_map<char32_t, Glyph> glyphs_;
    std::map<std::pair<char32_t, char32_t>, double> kernings_;
};

class Fonts {
public:
    // Registers under `name`, or under the font's face when `name` is empty.
    static void registerBitmapFont(std::shared_ptr<BitmapFont> font, std::string name = {});
    static BitmapFont* bitmapFont(std::string_view name);
    // The bytes are shared: SDL_ttf reads them for as long as the font is open.
    static void registerOutlineFont(std::string name, std::shared_ptr<const std::vector<std::uint8_t>> ttf);
    static bool hasOutlineFont(std::string_view name);
    // The font at a pixel size, null when unknown or unreadable. At most kOpenFonts are open; the
    // next call may close this one or give it another size: use it at once, keep no pointer to it.
    static TTF_Font* outlineFont(std::string_view name, int pixelSize, bool bold);
    // The glyphs at a pixel size, shared by every field drawn at it; null when the font is unknown.
    static std::shared_ptr<OutlineGlyphs> outlineGlyphs(std::string_view name, int pixelSize, bool bold);
    // The face's font at a pixel size, under the same rule as outlineFont.
    static TTF_Font* openAtSize(const std::shared_ptr<OutlineFace>& face, int pixelSize, bool synthBold);
    // Closes every font and forgets every font and glyph page (shutdown, tests).
    static void clear();

    static constexpr std::size_t kOpenFonts = 8;
    // Glyph sets kept after their last field has moved on (shrink to fit measures many sizes).
    static constexpr std::size_t kSpareGlyphSets = 32;
    struct Usage {
        int openFonts = 0;  // sized fonts, plus one reference opening per registered face
        int glyphSets = 0;
        int atlasPages = 0;
        std::size_t atlasBytes = 0;
    };
    static Usage usage();
};

}  // namespace display
