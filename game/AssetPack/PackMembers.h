#pragma once
// How the game's packs declare their members: by what each resource is, the way the suffix rule
// names them (an atlas "X" is "X_SpritesSheet" and "X_AtlasXml"), and where their bytes are.
#include <cstdint>
#include <deque>
#include <functional>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "framework/Core/Asset/AssetMember.h"

namespace Vx {

class PackMembers {
  public:
    // Runs `declare` on the new list. The list is never copied: its members view its own names.
    explicit PackMembers(const std::function<void(PackMembers&)>& declare) { declare(*this); }
    PackMembers(const PackMembers&) = delete;
    PackMembers& operator=(const PackMembers&) = delete;

    // "X_SpritesSheet" and "X_AtlasXml" for each name.
    PackMembers& atlases(std::initializer_list<std::string_view> names);
    // The atlas of each name plus "X_skeletonXml".
    PackMembers& skeletons(std::initializer_list<std::string_view> names);
    // "X_SpritesSheet" and "X_FntXml".
    PackMembers& bitmapFont(std::string_view name);
    // Members named as they are.
    PackMembers& add(Ludora::AssetKind kind, std::initializer_list<std::string_view> names);

    std::span<const Ludora::AssetMember> list() const { return members_; }

  private:
    void push(std::string name, Ludora::AssetKind kind);
    std::deque<std::string> names_;  // stable storage for the members' views
    std::vector<Ludora::AssetMember> members_;
};

// The bytes the program embeds under that member name; nullopt when it carries none.
std::optional<std::span<const std::uint8_t>> embeddedMember(std::string_view name);

}  // namespace Vx
