#pragma once
// One outline face at one pixel size: its line metrics, glyph metrics and kerning, lines laid out
// (and measured) exactly as SDL_ttf lays out a rendered line, and glyph images on the shared atlas
// once they are drawn. Metrics are read once; the font at this size is opened only for glyphs not
// met before (Fonts keeps a few open).
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/display/OutlineFace.h"
#include "platform/display/RectPacker.h"
#include "platform/display/Texture.h"

namespace display {

class GlyphAtlas;

class OutlineGlyphs {
  public:
    // A glyph of a laid line: `rect` is its region in pixels from the line's origin (the ink with
    // one clear pixel on each side), `texture` the region on an atlas page.
    struct Placed {
        PackedRect rect;
        TexturePtr texture;
    };

    // Glyph images go onto `atlas`, and back to it when the set ends or forgets them.
    OutlineGlyphs(std::shared_ptr<OutlineFace> face, int pixelSize, bool synthBold,
                  std::shared_ptr<GlyphAtlas> atlas);
    ~OutlineGlyphs();
    OutlineGlyphs(const OutlineGlyphs&) = delete;
    OutlineGlyphs& operator=(const OutlineGlyphs&) = delete;
    // False when the font does not open at this size.
    bool ok() const { return ok_; }
    int pixelSize() const { return pixelSize_; }
    int lineSkip() const { return lineSkip_; }

    // The width in pixels of the line's image (what TTF_SizeUTF8 gives).
    int measure(std::string_view utf8);
    // The glyphs of one line whose image's top-left corner is (x, y) in pixels.
    void layLine(std::string_view utf8, int x, int y, std::vector<Placed>& out);
    // Lets go of the glyph images (no field draws them any more); the metrics stay.
    bool forgetImages();

  private:
    struct Glyph {
        int advance = 0;                  // 26.6 pixels, as the shaper advances
        int minX = 0, maxX = 0, top = 0;  // ink box from the pen, in pixels; top above the baseline
        bool drawn = false;
        TexturePtr texture;            // null: no ink
        int regionX = 0, regionY = 0;  // region from the pen and the line's top
        int width = 0, height = 0;     // region in pixels
    };
    struct Extent {
        int minX = 0, maxX = 0, top = 0;
    };
    Glyph& glyph(char32_t c);
    void draw(char32_t c, Glyph& g);
    // Pen positions (26.6) of the shaped text and the box they span.
    Extent span(std::vector<int>* pens);
    int kerning(char32_t first, char32_t second);

    std::shared_ptr<OutlineFace> face_;
    std::shared_ptr<GlyphAtlas> atlas_;
    int pixelSize_;
    bool synthBold_;
    bool ok_ = false;
    int lineSkip_ = 0, ascent_ = 0;
    std::unordered_map<char32_t, Glyph> glyphs_;
    int images_ = 0;  // glyphs with an image on the atlas
    std::vector<char32_t> shaped_;
    std::vector<int> pens_;
};

}  // namespace display
