// sfxsynth: renders a sound recipe into the WAV or Ogg Vorbis file the game embeds, and measures
// sound files so that they can be checked without listening.
#include <cstdio>
#include <exception>
#include <string>

#include "analysis.h"
#include "audio_file.h"
#include "recipe.h"
#include "render.h"

namespace {

int usage() {
    std::fputs(
        "usage: sfxsynth render RECIPE.sfx -o OUTPUT.{wav|ogg}\n"
        "       sfxsynth analyse FILE...\n",
        stderr);
    return 2;
}

// Text after the last dot, compared case-sensitively by the caller; a path without a dot gives an
// empty string, which matches neither format.
std::string extensionOf(const std::string& path) {
    auto dot = path.rfind('.');
    return dot == std::string::npos ? "" : path.substr(dot + 1);
}

int renderCommand(const std::string& recipePath, const std::string& output) {
    sfx::Recipe recipe = sfx::loadRecipe(recipePath);
    const char* wanted = recipe.format == sfx::Format::Ogg ? "ogg" : "wav";
    // The recipe decides the format, so a mismatched name is refused before any rendering is done
    // or file written.
    if (extensionOf(output) != wanted) {
        std::fprintf(stderr, "sfxsynth: %s makes a .%s file, not %s\n", recipePath.c_str(), wanted,
                     output.c_str());
        return 1;
    }
    // Writing comes last: if rendering or encoding throws, the output path has not been touched.
    sfx::writeFile(output, sfx::encodeSound(recipe, sfx::render(recipe)));
    return 0;
}

int analyseCommand(int argc, char** argv) {
    std::puts(sfx::analysisHeader().c_str());
    // Files start at argv[2], after the command. One that throws ends the run, with the earlier
    // rows already printed.
    for (int i = 2; i < argc; ++i) {
        sfx::Audio audio = sfx::decodeAudio(sfx::readFile(argv[i]));
        std::puts(sfx::analysisRow(argv[i], audio).c_str());
    }
    return 0;
}

}  // namespace

// Exit status is 0 on success, 1 for a failed command and 2 for bad usage. A render command with
// the wrong argument count falls through to the usage text.
int main(int argc, char** argv) {
    if (argc < 3) return usage();
    const std::string command = argv[1];
    try {
        if (command == "render" && argc == 5 && std::string(argv[3]) == "-o")
            return renderCommand(argv[2], argv[4]);
        if (command == "analyse") return analyseCommand(argc, argv);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "sfxsynth: %s\n", e.what());
        return 1;
    }
    return usage();
}
