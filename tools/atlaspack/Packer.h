#pragma once
// Places rectangles without overlap on the smallest power-of-two page that holds them all.
#include <stdexcept>
#include <vector>

#include "Image.h"

namespace atlaspack {

struct Size {
    int width = 0, height = 0;
};

struct Packing {
    int pageWidth = 0, pageHeight = 0;
    std::vector<Rect> placed;  // one per input size, same order
};

struct PackError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Tries pages from the smallest area up, both sides powers of two no larger than `maxSide`;
// throws PackError when even maxSide x maxSide does not hold every rectangle.
Packing packSmallestPage(const std::vector<Size>& sizes, int maxSide);

// Max-rects, best short side fit, on one page of the given size; false when something does not fit.
bool packOnPage(const std::vector<Size>& sizes, int pageWidth, int pageHeight, std::vector<Rect>& placed);

}  // namespace atlaspack
