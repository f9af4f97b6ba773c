/*
 * Joins the steps behind the packer's jobs: reading names or XML, rasterising, packing and
 * writing. Errors pass up to the caller as exceptions; only packing errors are reworded on the
 * way, to add the atlas name.
 */
#include "Commands.h"

#include <fstream>
#include <stdexcept>

#include "Atlas.h"
#include "ContactSheet.h"
#include "Rasterise.h"

namespace atlaspack {

void packAtlasFolder(const std::string& atlas, const std::filesystem::path& source,
                     const std::filesystem::path& outDir) {
    const std::vector<std::string> names = readNameList(source / "atlas.txt");
    if (names.empty()) throw std::runtime_error((source / "atlas.txt").string() + " lists no sub-texture");
    std::vector<Piece> pieces;
    for (const std::string& name : names) pieces.push_back({name, rasteriseSvg(source / (name + ".svg"))});
    Atlas packed;
    try {
        packed = buildAtlas(std::move(pieces));
    } catch (const std::runtime_error& e) {
        // The caught text completes the sentence, as in: atlas 'ui' sub-texture 'coin' comes
        // twice.
        throw std::runtime_error("atlas '" + atlas + "' " + e.what());
    }
    std::filesystem::create_directories(outDir);
    writePng(packed.page, outDir / (atlas + ".png"));
    const std::filesystem::path xml = outDir / (atlas + ".xml");
    // Binary mode keeps the line ends the same on every platform.
    std::ofstream out(xml, std::ios::binary);
    out << atlasXml(packed, atlas + ".png");
    // Flushing here brings out a failed open or write; the stream's destructor would drop the
    // error silently.
    if (!out.flush()) throw std::runtime_error("cannot write " + xml.string());
}

void rasteriseSingle(const std::filesystem::path& svg, const std::filesystem::path& png) {
    Image image = rasteriseSvg(svg);
    // buildAtlas does this for packed pieces; a single picture does not pass through it.
    bleedColour(image);
    writePng(image, png);
}

void contactSheet(const std::filesystem::path& png, const std::filesystem::path& xml,
                  const std::string& title, const std::filesystem::path& out) {
    // The page is read first because the entries are checked against its size.
    const Image page = readPng(png);
    const auto entries = readSheetEntries(xml, page.width, page.height);
    writeContactSheet(page, entries,
                      title + "  (" + std::to_string(page.width) + " x " + std::to_string(page.height) +
                          ", " + std::to_string(entries.size()) + " pieces)",
                      out);
}

}  // namespace atlaspack
