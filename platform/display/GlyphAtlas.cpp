#include "platform/display/GlyphAtlas.h"

#include <SDL.h>

#include <algorithm>

namespace display {
namespace {
int pageSideFor(int need) {
    int side = GlyphAtlas::kPageSide;
    while (side < need) side *= 2;
    return side;
}

void copyAlpha(SDL_Surface* from, const PackedRect& ink, SDL_Surface* to, int x, int y) {
    SDL_LockSurface(from);
    for (int row = 0; row < ink.height; ++row) {
        const auto* src = static_cast<const std::uint8_t*>(from->pixels) + (ink.y + row) * from->pitch;
        auto* dst =
            reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(to->pixels) + (y + row) * to->pitch);
        for (int col = 0; col < ink.width; ++col) {
            std::uint32_t p;
            SDL_memcpy(&p, src + (ink.x + col) * 4, 4);
            Uint8 r, g, b, a;
            SDL_GetRGBA(p, from->format, &r, &g, &b, &a);
            dst[x + col] = SDL_MapRGBA(to->format, 255, 255, 255, a);
        }
    }
    SDL_UnlockSurface(from);
}
}  // namespace

GlyphAtlas::Page* GlyphAtlas::openPage(int width, int height) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return nullptr;
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 255, 255, 255, 0));
    pages_.push_back({Texture::fromSurface(s, 1), RectPacker(width, height)});
    return &pages_.back();
}

TexturePtr GlyphAtlas::add(SDL_Surface* glyph, const PackedRect& ink) {
    const int w = ink.width + 2 * kPadding, h = ink.height + 2 * kPadding;
    std::optional<PackedRect> cell;
    Page* page = nullptr;
    for (Page& p : pages_) {
        if ((cell = p.packer.insert(w, h))) {
            page = &p;
            break;
        }
    }
    if (!page) {
        releaseUnused();
        page = openPage(pageSideFor(w), pageSideFor(h));
        if (!page || !(cell = page->packer.insert(w, h))) return nullptr;
    }
    TextureBase& base = *page->texture->base();
    const SDL_Rect clear{cell->x, cell->y, cell->width, cell->height};
    SDL_FillRect(base.surface(), &clear, SDL_MapRGBA(base.surface()->format, 255, 255, 255, 0));
    copyAlpha(glyph, ink, base.surface(), cell->x + kPadding, cell->y + kPadding);
    base.updateRegion(cell->x, cell->y, cell->width, cell->height);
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

std::size_t GlyphAtlas::pixelBytes() const {
    std::size_t bytes = 0;
    for (const Page& p : pages_)
        bytes += static_cast<std::size_t>(p.packer.pageWidth()) *
                 static_cast<std::size_t>(p.packer.pageHeight()) * 4;
    return bytes;
}

}  // namespace display
