#pragma once
// Bakes a TrueType font into a bitmap font: one page of white glyphs whose alpha is their coverage
// (the game tints them), described in the XML form of the BMFont format.
#include <filesystem>
#include <string>

#include "Image.h"

namespace fontbake {

struct FontOptions {
    std::filesystem::path ttf;
    std::string face;    // the name written into the description, which text fields ask for
    int pixelSize = 48;  // em size in pixels; the text layer scales glyphs by wanted size / this
    int firstCode = 32, lastCode = 126;
    std::string pageFile;  // page file name written into the description
};

struct BakedFont {
    atlaspack::Image page;
    std::string fntXml;
};

// Throws std::runtime_error when the font cannot be loaded or the glyphs do not fit one page.
BakedFont bakeFont(const FontOptions& options);

}  // namespace fontbake
