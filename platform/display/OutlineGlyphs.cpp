/*
 * Lays out lines by shaping the text, walking a pen across it in 26.6 pixels (64ths of a pixel),
 * and placing each glyph's atlas region at the pen. Measuring and laying out share the same walk,
 * so their widths agree. Metrics are filled in when a glyph is first met, but its image is
 * rendered only when a line containing it is laid. The shaped text and pen positions live in
 * members that each call overwrites, so one object cannot serve two calls at once.
 */
#include "platform/display/OutlineGlyphs.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cstdint>

#include "platform/display/Fonts.h"
#include "platform/display/GlyphAtlas.h"

namespace display {
namespace {
// Font units to 26.6 pixels, rounded as FreeType scales advances for the shaper.
int scaledAdvance(int units, int pixelSize, int unitsPerEm) {
    // A 16.16 factor from font units to 26.6 pixels. For 1024 units at 16 pixels and 2048 units
    // per em it is 32768; fixed becomes 524288 and the result 512, which is 8 pixels.
    const std::int64_t xScale = ((std::int64_t{pixelSize} * 64 << 16) + unitsPerEm / 2) / unitsPerEm;
    const std::int64_t fixed = (std::int64_t{units} * xScale + 32) / 64;
    return static_cast<int>((fixed + 512) >> 10);
}

// Font units to 26.6 pixels, rounded as the shaper scales kerning.
int scaledKerning(int units, int pixelSize, int unitsPerEm) {
    const std::int64_t xScale = ((std::int64_t{pixelSize} * 64 << 16) + unitsPerEm / 2) / unitsPerEm;
    // The factor goes through the em size rounded to whole 26.6 units, so it may differ slightly
    // from the one used for advances. In the same font at 16 pixels, -128 units give -64, one
    // pixel to the left.
    const std::int64_t emScale = (xScale * unitsPerEm + (1 << 15)) >> 16;
    const std::int64_t mult = (emScale << 16) / unitsPerEm;
    return static_cast<int>((std::int64_t{units} * mult + 32768) >> 16);
}

// The shift rounds down for negative values too: -1 becomes -1, not 0.
int whole(int f26) {
    return f26 >> 6;
}

// The smallest rectangle holding every pixel with some alpha; empty when there is none.
PackedRect inkBox(SDL_Surface* s) {
    // The box starts inside out, so right is still -1 at the end if no pixel had any alpha.
    int left = s->w, top = s->h, right = -1, bottom = -1;
    SDL_LockSurface(s);
    for (int y = 0; y < s->h; ++y) {
        const auto* row =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < s->w; ++x) {
            if ((row[x] & s->format->Amask) == 0) continue;
            left = std::min(left, x), right = std::max(right, x);
            top = std::min(top, y), bottom = std::max(bottom, y);
        }
    }
    SDL_UnlockSurface(s);
    if (right < 0) return {};
    return {left, top, right - left + 1, bottom - top + 1};
}
}  // namespace

OutlineGlyphs::OutlineGlyphs(std::shared_ptr<OutlineFace> face, int pixelSize, bool synthBold,
                             std::shared_ptr<GlyphAtlas> atlas)
    : face_(std::move(face)), atlas_(std::move(atlas)), pixelSize_(pixelSize), synthBold_(synthBold) {
    TTF_Font* font = face_ && face_->isOpen() ? Fonts::openAtSize(face_, pixelSize_, synthBold_) : nullptr;
    if (!font) return;
    ok_ = true;
    lineSkip_ = TTF_FontLineSkip(font);
    ascent_ = TTF_FontAscent(font);
}

OutlineGlyphs::~OutlineGlyphs() {
    forgetImages();
}

int OutlineGlyphs::kerning(char32_t first, char32_t second) {
    const int units = face_->kerning(first, second);
    return units ? scaledKerning(units, pixelSize_, face_->unitsPerEm()) : 0;
}

OutlineGlyphs::Glyph& OutlineGlyphs::glyph(char32_t c) {
    // References to entries of this map survive later insertions, so callers may hold the returned
    // glyph while others are added.
    auto [it, added] = glyphs_.try_emplace(c);
    Glyph& g = it->second;
    if (!added) return g;
    g.advance = scaledAdvance(face_->advance(c), pixelSize_, face_->unitsPerEm());
    int minY = 0, advance = 0;
    TTF_Font* font = Fonts::openAtSize(face_, pixelSize_, synthBold_);
    // On failure the glyph gets no ink width but keeps its advance, and the entry stays, so the
    // lookup is not repeated.
    if (!font || TTF_GlyphMetrics32(font, c, &g.minX, &g.maxX, &minY, &g.top, &advance) != 0)
        g.minX = g.maxX = 0;
    return g;
}

OutlineGlyphs::Extent OutlineGlyphs::span(std::vector<int>* pens) {
    Extent e;
    int pen = 0;
    char32_t previous = 0;
    if (pens) pens->clear();
    for (char32_t c : shaped_) {
        const Glyph& g = glyph(c);
        // Zero marks the start of the line, where there is no pair to kern.
        if (previous) pen += kerning(previous, c);
        e.minX = std::min(e.minX, whole(pen) + g.minX);
        e.maxX = std::max(e.maxX, whole(pen) + g.maxX);
        e.top = std::max(e.top, g.top);
        if (pens) pens->push_back(pen);
        pen += g.advance;
        previous = c;
    }
    // The final pen position counts as well, so a trailing space widens the line. As the box
    // starts at zero, minX is above zero for no line.
    e.maxX = std::max(e.maxX, whole(pen));
    return e;
}

int OutlineGlyphs::measure(std::string_view utf8) {
    if (!ok_ || utf8.empty()) return 0;
    face_->shape(utf8, shaped_);
    const Extent e = span(nullptr);
    return e.maxX - e.minX;
}

// A glyph drawn alone lies in its image as it does in a line's: shifted right when its ink starts
// left of the pen, down when it rises above the ascent.
void OutlineGlyphs::draw(char32_t c, Glyph& g) {
    // Set before anything can fail, so a glyph without ink or image is not rendered again for
    // every line.
    g.drawn = true;
    TTF_Font* font = Fonts::openAtSize(face_, pixelSize_, synthBold_);
    SDL_Surface* image = font ? TTF_RenderGlyph32_Blended(font, c, SDL_Color{255, 255, 255, 255}) : nullptr;
    if (!image) return;
    const PackedRect ink = inkBox(image);
    if (ink.width > 0) g.texture = atlas_->add(image, ink);
    SDL_FreeSurface(image);
    if (!g.texture) return;
    ++images_;
    // If the ink starts 2 pixels left of the pen, the image was shifted right by 2 and its ink
    // begins at column 0; 0 - 2 - 1 puts the region at -3, the last pixel being its clear border.
    g.regionX = ink.x - std::max(0, -g.minX) - 1;
    g.regionY = ink.y - std::max(0, g.top - ascent_) - 1;
    g.width = ink.width + 2;
    g.height = ink.height + 2;
}

bool OutlineGlyphs::forgetImages() {
    if (images_ == 0) return false;
    for (auto& [c, g] : glyphs_) {
        atlas_->release(g.texture);
        g.texture.reset();
        g.drawn = false;
    }
    images_ = 0;
    return true;
}

void OutlineGlyphs::layLine(std::string_view utf8, int x, int y, std::vector<Placed>& out) {
    if (!ok_ || utf8.empty()) return;
    face_->shape(utf8, shaped_);
    const Extent e = span(&pens_);
    // Moves the whole line right and down by whatever sticks out past the origin or above the
    // ascent, so the ink begins no further left than x.
    const int left = x + std::max(0, -e.minX), top = y + std::max(0, e.top - ascent_);
    for (std::size_t i = 0; i < shaped_.size(); ++i) {
        Glyph& g = glyph(shaped_[i]);
        if (!g.drawn) draw(shaped_[i], g);
        // Spaces and other glyphs without an image add nothing to the output, but their advance is
        // already in the later pen positions.
        if (!g.texture) continue;
        out.push_back({{left + whole(pens_[i]) + g.regionX, top + g.regionY, g.width, g.height}, g.texture});
    }
}

}  // namespace display
