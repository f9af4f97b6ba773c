// atlaspack pack <Atlas> <source dir> <output dir>
// atlaspack single <file.svg> <file.png>
// atlaspack contact <page.png> <description.xml> <title> <contact.png>
#include <cstdio>
#include <exception>
#include <string>

#include "Commands.h"

// Chooses one of three commands from the first argument, hands it the remaining arguments and
// turns the outcome into an exit status: 0 for success, 1 for an exception, whose message goes to
// stderr, and 2 for a wrong call.
int main(int argc, char** argv) {
    const std::string command = argc > 1 ? argv[1] : "";
    try {
        // argc counts the program name and the command too, so three operands make 5.
        if (command == "pack" && argc == 5) {
            atlaspack::packAtlasFolder(argv[2], argv[3], argv[4]);
        } else if (command == "single" && argc == 4) {
            atlaspack::rasteriseSingle(argv[2], argv[3]);
        } else if (command == "contact" && argc == 6) {
            atlaspack::contactSheet(argv[2], argv[3], argv[4], argv[5]);
        } else {
            std::fprintf(stderr,
                         "usage: atlaspack pack <Atlas> <source dir> <output dir>\n"
                         "       atlaspack single <file.svg> <file.png>\n"
                         "       atlaspack contact <page.png> <description.xml> <title> <contact.png>\n");
            return 2;
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "atlaspack: %s\n", e.what());
        return 1;
    }
    return 0;
}
