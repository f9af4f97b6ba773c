// fontbake <font.ttf> <face name> <pixel size> <output dir>
// writes <output dir>/<face name>.png and <output dir>/<face name>.fnt
#include <cstdio>
#include <exception>
#include <fstream>
#include <string>

#include "FontBake.h"

// Bakes one font from the command line and writes its page and description side by side. Baking
// finishes before the output folder is created, so a font that fails leaves nothing behind. Exits
// with 2 for wrong arguments and 1 for failures, which include a pixel size that is no number.
int main(int argc, char** argv) {
    if (argc != 5) {
        std::fprintf(stderr, "usage: fontbake <font.ttf> <face name> <pixel size> <output dir>\n");
        return 2;
    }
    try {
        const std::string face = argv[2];
        const std::filesystem::path outDir = argv[4];
        fontbake::FontOptions options;
        options.ttf = argv[1];
        options.face = face;
        options.pixelSize = std::stoi(argv[3]);
        // One name serves the description and the PNG below, so the reference matches the file.
        options.pageFile = face + ".png";
        const fontbake::BakedFont baked = fontbake::bakeFont(options);
        std::filesystem::create_directories(outDir);
        atlaspack::writePng(baked.page, outDir / options.pageFile);
        std::ofstream fnt(outDir / (face + ".fnt"), std::ios::binary);
        fnt << baked.fntXml;
        if (!fnt.flush()) throw std::runtime_error("cannot write " + (outDir / (face + ".fnt")).string());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "fontbake: %s\n", e.what());
        return 1;
    }
    return 0;
}
