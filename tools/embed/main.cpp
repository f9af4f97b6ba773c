// embed <manifest> <output.cpp> <symbol prefix>
#include <cstdio>
#include <exception>
#include <fstream>

#include "EmbedGen.h"

// Builds the whole source text from the manifest before opening the output, so a faulty manifest
// leaves an existing output file as it was. Exits with 2 for wrong arguments and 1 for failures.
int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: embed <manifest> <output.cpp> <symbol prefix>\n");
        return 2;
    }
    try {
        const std::string source = embedgen::generateSource(embedgen::readManifest(argv[1]), argv[3]);
        std::ofstream out(argv[2], std::ios::binary);
        out << source;
        if (!out.flush()) throw std::runtime_error(std::string("cannot write ") + argv[2]);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "embed: %s\n", e.what());
        return 1;
    }
    return 0;
}
