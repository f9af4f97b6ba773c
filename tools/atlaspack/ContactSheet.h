#pragma once
// A review picture of an atlas or a bitmap-font page: every piece at its own size on a checkerboard,
// inside its full frame, with its name under it.
#include <filesystem>
#include <string>
#include <vector>

#include "Image.h"

namespace atlaspack {

struct SheetEntry {
    std::string label;
    Rect region;  // on the page
    Rect frame;   // x, y = minus the trimmed left and top margins; width, height = the full canvas
};

// Reads a texture-atlas XML (<TextureAtlas>) or a BMFont XML (<font>); throws std::runtime_error on
// anything else, or on a region that lies outside a page of the given size.
std::vector<SheetEntry> readSheetEntries(const std::filesystem::path& xml, int pageWidth, int pageHeight);

void writeContactSheet(const Image& page, const std::vector<SheetEntry>& entries, const std::string& title,
                       const std::filesystem::path& out);

}  // namespace atlaspack
