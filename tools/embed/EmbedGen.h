#pragma once
// Turns a list of (member name, file) into one C++ source that carries the files' bytes (through the
// assembler's .incbin, so large files cost nothing to compile) and the table behind assets/Embedded.h.
#include <filesystem>
#include <string>
#include <vector>

namespace embedgen {

struct Entry {
    std::string member;
    std::filesystem::path file;
};

// One entry a line, "member<TAB>absolute path"; throws std::runtime_error naming the line at fault.
std::vector<Entry> readManifest(const std::filesystem::path& manifest);

// Sorts by member name. Throws when a member comes twice, is empty, or its file is not a readable
// regular file. `symbolPrefix` keeps the data symbols of two libraries apart.
std::string generateSource(std::vector<Entry> entries, const std::string& symbolPrefix);

// The text as a C++ string literal's contents.
std::string cppEscape(const std::string& text);

}  // namespace embedgen
