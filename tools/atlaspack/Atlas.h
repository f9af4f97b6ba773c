#pragma once
// One atlas: trimmed pictures packed on one page, and its description in the Starling/Sparrow
// texture-atlas XML form.
#include <filesystem>
#include <string>
#include <vector>

#include "Image.h"

namespace atlaspack {

inline constexpr int kMaxPageSide = 2048;
inline constexpr int kExtrude = 1;  // each region's edge is repeated this far; two make the 2 px gap

struct Piece {
    std::string name;
    Image image;  // the full canvas
};

struct SubTexture {
    std::string name;
    Rect region;  // trimmed pixels on the page
    Rect frame;   // x, y = minus the trimmed left and top margins; width, height = the canvas

    bool trimmed() const {
        return frame.x != 0 || frame.y != 0 || frame.width != region.width || frame.height != region.height;
    }
};

struct Atlas {
    Image page;
    std::vector<SubTexture> subTextures;  // in name order
};

// Throws std::runtime_error when the pieces do not fit one page of maxSide x maxSide or two share a name.
Atlas buildAtlas(std::vector<Piece> pieces, int maxSide = kMaxPageSide);

std::string atlasXml(const Atlas& atlas, const std::string& imagePath);

// The names of a list file (atlas.txt, list.txt): one a line, surrounding blanks ignored, blank lines
// skipped. Throws when a name could not be a file stem or comes twice.
std::vector<std::string> readNameList(const std::filesystem::path& list);

std::string xmlEscape(const std::string& text);

}  // namespace atlaspack
