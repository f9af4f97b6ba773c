/*
 * Packs glyph images onto shared texture pages as white pixels that differ only in alpha. A new
 * glyph goes into free space first, then into a page that is enlarged, and last onto a new page.
 * Each glyph gets a padded cell, and callers receive a texture region slightly larger than its
 * ink. Releasing a region returns its cell to the packer, while a whole page goes only when no
 * region refers to it any more.
 */
#include "platform/display/GlyphAtlas.h"

#include <SDL.h>

#include <algorithm>

namespace display {
namespace {
int pageSideFor(int need) {
    int side = GlyphAtlas::kFirstPageSide;
    while (side < need) side *= 2;
    return side;
}

SDL_Surface* clearSurface(int width, int height) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    // Empty pixels are white with zero alpha, so filtering at a glyph's edge blends the alpha
    // without darkening the colour.
    if (s) SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 255, 255, 255, 0));
    return s;
}

// Reads and writes whole 32-bit pixels, so both surfaces must have that depth. The glyph's own
// colour is discarded.
void copyAlpha(SDL_Surface* from, const PackedRect& ink, SDL_Surface* to, int x, int y) {
    const Uint32 white = to->format->Rmask | to->format->Gmask | to->format->Bmask;
    SDL_LockSurface(from);
    for (int row = 0; row < ink.height; ++row) {
        // The pitch is in bytes and may exceed the visible width, so rows are located by bytes
        // before the cast to pixels.
        const auto* src = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(from->pixels) +
                                                          (ink.y + row) * from->pitch);
        auto* dst = reinterpret_cast<Uint32*>(static_cast<Uint8*>(to->pixels) + (y + row) * to->pitch);
        for (int col = 0; col < ink.width; ++col) {
            const Uint32 alpha = (src[ink.x + col] & from->format->Amask) >> from->format->Ashift;
            dst[x + col] = white | (alpha << to->format->Ashift);
        }
    }
    SDL_UnlockSurface(from);
}
}  // namespace

GlyphAtlas::Page* GlyphAtlas::openPage(int width, int height) {
    SDL_Surface* s = clearSurface(width, height);
    if (!s) return nullptr;
    pages_.push_back({Texture::fromSurface(s, 1), RectPacker(width, height)});
    return &pages_.back();
}

// Twice as wide, or twice as high when wider than high already; regions keep their pixels.
bool GlyphAtlas::grow(Page& page) {
    const int w = page.packer.pageWidth(), h = page.packer.pageHeight();
    if (w >= kPageSide && h >= kPageSide) return false;
    // A square page first doubles its width, then its height, so it alternates between square and
    // twice as wide until it reaches the limit.
    const int nw = w <= h ? std::min(2 * w, kPageSide) : w, nh = w <= h ? h : std::min(2 * h, kPageSide);
    SDL_Surface* bigger = clearSurface(nw, nh);
    if (!bigger) return false;
    TextureBase& base = *page.texture->base();
    // Pages are pixels made at run time: the base keeps them, and this is that surface.
    const std::shared_ptr<SDL_Surface> old = base.pixels();
    // Without blending, the blit copies alpha exactly as it is.
    SDL_SetSurfaceBlendMode(old.get(), SDL_BLENDMODE_NONE);
    SDL_BlitSurface(old.get(), nullptr, bigger, nullptr);
    // The base object stays the same and the old pixels keep their top-left position, so existing
    // regions remain correct.
    base.replaceSurface(bigger);
    page.packer.grow(nw, nh);
    return true;
}

std::optional<PackedRect> GlyphAtlas::place(int w, int h, Page*& page) {
    for (Page& p : pages_) {
        page = &p;
        if (auto cell = p.packer.insert(w, h)) return cell;
    }
    for (Page& p : pages_) {
        page = &p;
        // One doubling may still be too small for the glyph, so the page grows until it fits or
        // cannot grow further.
        while (grow(p))
            if (auto cell = p.packer.insert(w, h)) return cell;
    }
    // Erasing pages can leave the page pointer dangling, so it is set again straight after.
    releaseUnused();
    page = openPage(pageSideFor(w), pageSideFor(h));
    if (!page) return std::nullopt;
    return page->packer.insert(w, h);
}

TexturePtr GlyphAtlas::add(SDL_Surface* glyph, const PackedRect& ink) {
    const int w = ink.width + 2 * kPadding, h = ink.height + 2 * kPadding;
    Page* page = nullptr;
    const std::optional<PackedRect> cell = place(w, h, page);
    if (!cell) return nullptr;
    TextureBase& base = *page->texture->base();
    const std::shared_ptr<SDL_Surface> pixels = base.pixels();
    const SDL_Rect clear{cell->x, cell->y, cell->width, cell->height};
    // A cell that was released earlier may still show its former glyph, and the padding is not
    // covered by the copy.
    SDL_FillRect(pixels.get(), &clear, SDL_MapRGBA(pixels->format, 255, 255, 255, 0));
    copyAlpha(glyph, ink, pixels.get(), cell->x + kPadding, cell->y + kPadding);
    base.updateRegion(cell->x, cell->y, cell->width, cell->height);
    // The region takes in one pixel of padding on each side for a soft edge: ink 10 wide gives a
    // region 12 wide that starts one pixel before it.
    return Texture::region(
        page->texture,
        {static_cast<double>(cell->x + kPadding - 1), static_cast<double>(cell->y + kPadding - 1),
         static_cast<double>(ink.width + 2), static_cast<double>(ink.height + 2)});
}

void GlyphAtlas::release(const TexturePtr& region) {
    if (!region) return;
    for (Page& p : pages_) {
        if (p.texture->base() != region->base()) continue;
        const Rectangle& r = region->regionInBase();
        // Rebuilds the cell from the region. If the padding were 2, a cell at 100 and 14 wide
        // would have its region at 101 and 12 wide, and this gives back 100 and 14.
        const int grow = kPadding - 1;
        p.packer.release({static_cast<int>(r.x) - grow, static_cast<int>(r.y) - grow,
                          static_cast<int>(r.width) + 2 * grow, static_cast<int>(r.height) + 2 * grow});
        return;
    }
}

// A region holds the page's pixels; the page's own texture is the one other holder.
void GlyphAtlas::releaseUnused() {
    std::erase_if(pages_, [](const Page& p) { return p.texture->base().use_count() <= 1; });
}

// Counts the full area of each page at four bytes a pixel, whether or not glyphs fill it.
std::size_t GlyphAtlas::pixelBytes() const {
    std::size_t bytes = 0;
    for (const Page& p : pages_)
        bytes += static_cast<std::size_t>(p.packer.pageWidth()) *
                 static_cast<std::size_t>(p.packer.pageHeight()) * 4;
    return bytes;
}

}  // namespace display
