#pragma once
// Places rectangles one at a time on a page (max-rects, best short side fit, as the atlas tool
// packs), for atlases that fill while the game runs.
#include <optional>
#include <vector>

namespace display {

struct PackedRect {
    int x = 0, y = 0, width = 0, height = 0;
};

class RectPacker {
  public:
    RectPacker(int pageWidth, int pageHeight);

    // Where a width × height rectangle goes; none when no free space holds it.
    std::optional<PackedRect> insert(int width, int height);
    // A rectangle given out before is free again.
    void release(const PackedRect& rect);
    // The page grows to the right and downwards; what it gains is free.
    void grow(int pageWidth, int pageHeight);
    int pageWidth() const { return width_; }
    int pageHeight() const { return height_; }

  private:
    void occupy(const PackedRect& used);

    int width_, height_;
    std::vector<PackedRect> free_;  // maximal free rectangles; they may overlap each other
};

}  // namespace display
