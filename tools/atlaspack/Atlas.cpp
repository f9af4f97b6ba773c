/*
 * Builds one atlas page from full-canvas pictures and writes its XML description. Each picture is
 * cut to its visible box, packed as a cell that includes a border, and copied to the page with its
 * edge pixels repeated into that border. The cut pictures, the cells and the sub-textures are
 * parallel lists in name order, and the packer's placements are read by the same index. The name
 * list reader applies its own checks before any picture is loaded.
 */
#include "Atlas.h"

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>
#include <stdexcept>

#include "Packer.h"

namespace atlaspack {
namespace {

bool validNameChar(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' ||
           c == '-' || c == '.';
}

// The carriage return is stripped too, so lists with Windows line ends read the same.
std::string trimmed(const std::string& line) {
    const auto first = line.find_first_not_of(" \t\r");
    if (first == std::string::npos) return {};
    const auto last = line.find_last_not_of(" \t\r");
    return line.substr(first, last - first + 1);
}

// A fully transparent canvas keeps one transparent pixel, so every name still gets a region.
Rect trimBox(const Image& image) {
    const Rect box = opaqueBounds(image);
    return box.width > 0 ? box : Rect{0, 0, 1, 1};
}

}  // namespace

Atlas buildAtlas(std::vector<Piece> pieces, int maxSide) {
    // Sorting makes the result independent of the input order and puts equal names side by side,
    // so the duplicate check below need only look at the previous piece.
    std::sort(pieces.begin(), pieces.end(), [](const Piece& a, const Piece& b) { return a.name < b.name; });
    std::vector<Image> cut;
    std::vector<Size> cells;
    Atlas atlas;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        if (i > 0 && pieces[i].name == pieces[i - 1].name) {
            throw std::runtime_error("sub-texture '" + pieces[i].name + "' comes twice");
        }
        const Image& canvas = pieces[i].image;
        const Rect box = trimBox(canvas);
        cut.push_back(crop(canvas, box));
        bleedColour(cut.back());
        // The border is added on both sides: a 10 x 6 picture takes a 12 x 8 cell.
        cells.push_back({box.width + 2 * kExtrude, box.height + 2 * kExtrude});
        // The region's position stays 0, 0 until packing is done. The frame records what was cut:
        // a box at 10, 5 on a 100 x 80 canvas gives the frame -10, -5, 100, 80.
        atlas.subTextures.push_back(
            {pieces[i].name, {0, 0, box.width, box.height}, {-box.x, -box.y, canvas.width, canvas.height}});
    }
    const Packing packing = packSmallestPage(cells, maxSide);
    atlas.page = Image(packing.pageWidth, packing.pageHeight);
    for (std::size_t i = 0; i < cut.size(); ++i) {
        Rect& region = atlas.subTextures[i].region;
        // The placement is the cell's corner; the picture itself starts inside the border.
        region.x = packing.placed[i].x + kExtrude;
        region.y = packing.placed[i].y + kExtrude;
        blitExtruded(atlas.page, cut[i], region.x, region.y, kExtrude);
    }
    return atlas;
}

std::string atlasXml(const Atlas& atlas, const std::string& imagePath) {
    std::ostringstream out;
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    out << "<TextureAtlas imagePath=\"" << xmlEscape(imagePath) << "\">\n";
    for (const SubTexture& s : atlas.subTextures) {
        out << "  <SubTexture name=\"" << xmlEscape(s.name) << "\" x=\"" << s.region.x << "\" y=\""
            << s.region.y << "\" width=\"" << s.region.width << "\" height=\"" << s.region.height << "\"";
        if (s.trimmed()) {  // the frame is left out when nothing was cut
            out << " frameX=\"" << s.frame.x << "\" frameY=\"" << s.frame.y << "\" frameWidth=\""
                << s.frame.width << "\" frameHeight=\"" << s.frame.height << "\"";
        }
        out << "/>\n";
    }
    out << "</TextureAtlas>\n";
    return out.str();
}

std::vector<std::string> readNameList(const std::filesystem::path& list) {
    std::ifstream in(list);
    if (!in) throw std::runtime_error("cannot read " + list.string());
    std::vector<std::string> names;
    std::set<std::string> seen;
    std::string line;
    // The number advances on blank lines as well, so messages give the line as an editor shows it.
    for (int number = 1; std::getline(in, line); ++number) {
        const std::string name = trimmed(line);
        if (name.empty()) continue;
        const std::string where = list.string() + ":" + std::to_string(number) + ": ";
        // Slashes are not among the valid characters and a leading dot is refused, so a name
        // cannot be a path or "..".
        if (name[0] == '.' || !std::all_of(name.begin(), name.end(), validNameChar)) {
            throw std::runtime_error(where + "'" + name + "' is not a valid name (letters, digits, _ - .)");
        }
        if (!seen.insert(name).second) throw std::runtime_error(where + "'" + name + "' comes twice");
        names.push_back(name);
    }
    return names;
}

// Single quotes pass unchanged, so an escaped value must stand in double quotes, as it does in
// atlasXml.
std::string xmlEscape(const std::string& text) {
    std::string out;
    for (char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

}  // namespace atlaspack
