/*
 * Expands short resource names into full member names with their kinds, in the order of the calls,
 * and looks up embedded bytes by such a name. Each declaring call ends in push and returns the
 * same list, so that calls can be chained.
 */
#include "game/AssetPack/PackMembers.h"

#include "assets/Embedded.h"

namespace Vx {

using Ludora::AssetKind;

void PackMembers::push(std::string name, AssetKind kind) {
    names_.push_back(std::move(name));
    // The view is taken from the stored string, as the parameter has been moved from. Appending to
    // a deque leaves the earlier strings in place, so older views hold.
    members_.push_back({names_.back(), kind});
}

PackMembers& PackMembers::atlases(std::initializer_list<std::string_view> names) {
    for (std::string_view n : names) {
        push(std::string(n) + "_SpritesSheet", AssetKind::SpritesSheet);
        push(std::string(n) + "_AtlasXml", AssetKind::AtlasXml);
    }
    return *this;
}

PackMembers& PackMembers::skeletons(std::initializer_list<std::string_view> names) {
    for (std::string_view n : names) {
        atlases({n});
        push(std::string(n) + "_skeletonXml", AssetKind::SkeletonXml);
    }
    return *this;
}

PackMembers& PackMembers::bitmapFont(std::string_view name) {
    push(std::string(name) + "_SpritesSheet", AssetKind::SpritesSheet);
    push(std::string(name) + "_FntXml", AssetKind::FntXml);
    return *this;
}

PackMembers& PackMembers::add(AssetKind kind, std::initializer_list<std::string_view> names) {
    for (std::string_view n : names) push(std::string(n), kind);
    return *this;
}

std::optional<std::span<const std::uint8_t>> embeddedMember(std::string_view name) {
    const embedded::File* file = embedded::find(name);
    // A file that exists but is empty gives an empty span, not nullopt.
    if (!file) return std::nullopt;
    return file->bytes;
}

}  // namespace Vx
