#include "assets/Embedded.h"

#include <algorithm>

namespace embedded {
namespace detail {
// Written by tools/embed, one table per library, sorted by member.
std::span<const File> table();
}  // namespace detail

std::span<const File> files() {
    return detail::table();
}

const File* find(std::string_view member) {
    const std::span<const File> all = files();
    const auto it = std::lower_bound(all.begin(), all.end(), member,
                                     [](const File& f, std::string_view name) { return f.member < name; });
    return it != all.end() && it->member == member ? &*it : nullptr;
}

}  // namespace embedded
