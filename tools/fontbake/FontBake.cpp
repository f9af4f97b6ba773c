/*
 * Renders a range of characters with FreeType, packs them with atlaspack's packer and produces
 * both the white page and its XML description. bakeFont first renders all glyphs, because the page
 * size is known only once all cells are; it then copies coverage and writes the matching char line
 * in one loop. The lists of glyphs, cells and placed rectangles share one index, and that ties the
 * picture to the text. Kerning is read last, while the face is still open.
 */
#include "FontBake.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "Atlas.h"
#include "Packer.h"

namespace fontbake {
namespace {

// A transparent ring inside each glyph's rectangle keeps its edges soft when the text layer scales.
constexpr int kPadding = 1;
// Added once to each cell's width and height. The glyph sits half of it inside the cell, so
// neighbouring glyph rectangles end up at least 2 pixels apart and 1 from the page edge.
constexpr int kSpacing = 2;

struct Glyph {
    int code;
    atlaspack::Image image;
    int xoffset, yoffset, xadvance;
    // The font's own glyph number, which FreeType's kerning lookup takes in place of the character
    // code.
    unsigned index;
};

// FreeType counts in 64ths of a pixel: 100 is 1.56 and becomes 2. Halves round away from zero, so
// -32 becomes -1.
int pixels(FT_Pos value26_6) {
    return static_cast<int>(std::lround(value26_6 / 64.0));
}

// Owns the FreeType library and one face opened from it. The face is released before the library
// it belongs to, and copying is deleted because two owners would release both twice.
class Face {
  public:
    Face(const std::filesystem::path& ttf, int pixelSize) {
        if (FT_Init_FreeType(&library_)) throw std::runtime_error("cannot start FreeType");
        if (FT_New_Face(library_, ttf.c_str(), 0, &face_)) {
            // The destructor does not run when the constructor throws, so the library is released
            // here.
            FT_Done_FreeType(library_);
            throw std::runtime_error("cannot load the font " + ttf.string());
        }
        // A width of 0 tells FreeType to use the height for both.
        FT_Set_Pixel_Sizes(face_, 0, static_cast<FT_UInt>(pixelSize));
    }
    ~Face() {
        FT_Done_Face(face_);
        FT_Done_FreeType(library_);
    }
    Face(const Face&) = delete;
    Face& operator=(const Face&) = delete;
    FT_Face get() const { return face_; }

  private:
    FT_Library library_ = nullptr;
    FT_Face face_ = nullptr;
};

Glyph renderGlyph(FT_Face face, int code, int base) {
    if (FT_Load_Char(face, static_cast<FT_ULong>(code), FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT)) {
        throw std::runtime_error("cannot render character " + std::to_string(code));
    }
    const FT_GlyphSlot slot = face->glyph;
    const FT_Bitmap& bitmap = slot->bitmap;
    // The offsets move back by the padding so the visible shape stays in place. With base 38, a
    // bitmap top 30 above the baseline and padding 1, yoffset is 38 - 30 - 1 = 7. The bitmap
    // belongs to the face's slot and is overwritten by the next load, hence the copy below.
    Glyph glyph{code,
                atlaspack::Image(static_cast<int>(bitmap.width) + 2 * kPadding,
                                 static_cast<int>(bitmap.rows) + 2 * kPadding),
                slot->bitmap_left - kPadding,
                base - slot->bitmap_top - kPadding,
                pixels(slot->advance.x),
                FT_Get_Char_Index(face, static_cast<FT_ULong>(code))};
    for (unsigned y = 0; y < bitmap.rows; ++y) {
        for (unsigned x = 0; x < bitmap.width; ++x) {
            // Only alpha is stored, since bakeFont copies nothing else. Source rows are found by
            // pitch, which can be larger than the bitmap's width.
            glyph.image.at(static_cast<int>(x) + kPadding, static_cast<int>(y) + kPadding)[3] =
                bitmap.buffer[static_cast<std::ptrdiff_t>(y) * bitmap.pitch + x];
        }
    }
    return glyph;
}

void writeKernings(std::ostringstream& out, FT_Face face, const std::vector<Glyph>& glyphs) {
    // The pairs go to a stream of their own because their count has to be written in the tag
    // before them.
    std::ostringstream pairs;
    int count = 0;
    if (FT_HAS_KERNING(face)) {
        for (const Glyph& left : glyphs) {
            // Order matters in kerning, so both (A, V) and (V, A) are looked up: the default 95
            // characters make 95 * 95 = 9025 lookups. Pairs that come to 0 pixels are neither
            // written nor counted.
            for (const Glyph& right : glyphs) {
                FT_Vector delta{};
                FT_Get_Kerning(face, left.index, right.index, FT_KERNING_DEFAULT, &delta);
                const int amount = pixels(delta.x);
                if (amount == 0) continue;
                pairs << "    <kerning first=\"" << left.code << "\" second=\"" << right.code
                      << "\" amount=\"" << amount << "\"/>\n";
                ++count;
            }
        }
    }
    out << "  <kernings count=\"" << count << "\">\n" << pairs.str() << "  </kernings>\n";
}

}  // namespace

BakedFont bakeFont(const FontOptions& options) {
    Face face(options.ttf, options.pixelSize);
    const FT_Size_Metrics& metrics = face.get()->size->metrics;
    const int base = pixels(metrics.ascender), lineHeight = pixels(metrics.height);

    std::vector<Glyph> glyphs;
    std::vector<atlaspack::Size> cells;
    for (int code = options.firstCode; code <= options.lastCode; ++code) {
        glyphs.push_back(renderGlyph(face.get(), code, base));
        cells.push_back({glyphs.back().image.width + kSpacing, glyphs.back().image.height + kSpacing});
    }
    const atlaspack::Packing packing = atlaspack::packSmallestPage(cells, atlaspack::kMaxPageSide);

    BakedFont baked;
    baked.page = atlaspack::Image(packing.pageWidth, packing.pageHeight);
    // The whole page is white, even where alpha stays 0, so that filtering at a glyph's edge
    // blends alpha only and brings in no dark colour.
    for (std::size_t i = 0; i < baked.page.rgba.size(); i += 4) std::fill_n(&baked.page.rgba[i], 3, 255);
    std::ostringstream out;
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<font>\n";
    // The padding is written here as fixed text, so a change to kPadding needs the same change in
    // this line.
    out << "  <info face=\"" << atlaspack::xmlEscape(options.face) << "\" size=\"" << options.pixelSize
        << "\" bold=\"1\" italic=\"0\" charset=\"\" unicode=\"1\" stretchH=\"100\" smooth=\"1\" aa=\"1\""
        << " padding=\"1,1,1,1\" spacing=\"" << kSpacing << "," << kSpacing << "\" outline=\"0\"/>\n";
    out << "  <common lineHeight=\"" << lineHeight << "\" base=\"" << base << "\" scaleW=\""
        << packing.pageWidth << "\" scaleH=\"" << packing.pageHeight
        << "\" pages=\"1\" packed=\"0\" alphaChnl=\"0\" redChnl=\"4\""
        << " greenChnl=\"4\" blueChnl=\"4\"/>\n";
    out << "  <pages>\n    <page id=\"0\" file=\"" << atlaspack::xmlEscape(options.pageFile)
        << "\"/>\n  </pages>\n";
    out << "  <chars count=\"" << glyphs.size() << "\">\n";
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        const Glyph& g = glyphs[i];
        // Steps from the cell to the glyph inside it: a cell placed at x = 20 puts the glyph at
        // 21. The same x and y go into the XML, which keeps both in agreement.
        const int x = packing.placed[i].x + kSpacing / 2, y = packing.placed[i].y + kSpacing / 2;
        for (int row = 0; row < g.image.height; ++row) {
            for (int col = 0; col < g.image.width; ++col)
                baked.page.at(x + col, y + row)[3] = g.image.alpha(col, row);
        }
        out << "    <char id=\"" << g.code << "\" x=\"" << x << "\" y=\"" << y << "\" width=\""
            << g.image.width << "\" height=\"" << g.image.height << "\" xoffset=\"" << g.xoffset
            << "\" yoffset=\"" << g.yoffset << "\" xadvance=\"" << g.xadvance
            << "\" page=\"0\" chnl=\"15\"/>\n";
    }
    out << "  </chars>\n";
    writeKernings(out, face.get(), glyphs);
    out << "</font>\n";
    baked.fntXml = out.str();
    return baked;
}

}  // namespace fontbake
