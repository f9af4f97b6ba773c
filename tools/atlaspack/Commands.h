#pragma once
// The packer's three jobs, as the build runs them; each throws std::runtime_error with a message
// that names the atlas or file at fault.
#include <filesystem>
#include <string>

namespace atlaspack {

// Packs <source>/<name>.svg for every name of <source>/atlas.txt into <outDir>/<atlas>.png and .xml.
void packAtlasFolder(const std::string& atlas, const std::filesystem::path& source,
                     const std::filesystem::path& outDir);

// One SVG to one PNG of its canvas size, untrimmed.
void rasteriseSingle(const std::filesystem::path& svg, const std::filesystem::path& png);

// Contact sheet of a page and its atlas or font XML.
void contactSheet(const std::filesystem::path& png, const std::filesystem::path& xml,
                  const std::string& title, const std::filesystem::path& out);

}  // namespace atlaspack
