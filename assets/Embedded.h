#pragma once
// Every file the build compiled into the program, by member name. The views point into the
// program's read-only data: they stay valid for the whole run and are never freed.
#include <span>
#include <string_view>

namespace embedded {

struct File {
    std::string_view member;
    std::span<const unsigned char> bytes;
};

// Every embedded member, sorted by member name (byte order).
std::span<const File> files();

// The member of exactly that name (case-sensitive); nullptr when absent.
const File* find(std::string_view member);

}  // namespace embedded
