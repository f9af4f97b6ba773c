#pragma once
// Pages of glyph images made while the game runs, shared by every outline font and size, so that
// text of any size batches with the text beside it. Glyphs are white; text tints them.
#include <cstddef>
#include <memory>
#include <vector>

#include "platform/display/RectPacker.h"
#include "platform/display/Texture.h"

struct SDL_Surface;

namespace display {

class GlyphAtlas {
  public:
    // Pages start small and grow to kPageSide before another opens (a glyph larger than that has a
    // page of its own).
    static constexpr int kFirstPageSide = 256;
    static constexpr int kPageSide = 1024;
    // Transparent pixels kept around each glyph: one inside its region (edges fade under linear
    // filtering), one more that no sample of the region reaches.
    static constexpr int kPadding = 2;

    // Copies `ink` (a rectangle of `glyph`, any 32-bit format) onto a page, growing one or opening
    // another when the pages are full. The region returned is the ink with one clear pixel on each side; its
    // texture is in pixels (scale 1). Null when there is no memory.
    TexturePtr add(SDL_Surface* glyph, const PackedRect& ink);
    // The region's place is free for other glyphs (nothing draws it any more).
    void release(const TexturePtr& region);

    // Lets go of the pages no glyph region points into any more.
    void releaseUnused();
    void clear() { pages_.clear(); }

    int pageCount() const { return static_cast<int>(pages_.size()); }
    std::size_t pixelBytes() const;

  private:
    struct Page {
        TexturePtr texture;
        RectPacker packer;
    };
    Page* openPage(int width, int height);
    bool grow(Page& page);
    std::optional<PackedRect> place(int width, int height, Page*& page);

    std::vector<Page> pages_;
};

}  // namespace display
