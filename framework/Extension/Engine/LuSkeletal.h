#pragma once
// Builds skeletal armatures from a texture atlas and a skeleton XML of the skeletal runtime.
#include <memory>
#include <string_view>

#include <pugixml.hpp>

#include "platform/display/TextureAtlas.h"
#include "platform/skeleton/Armature.h"

namespace Ludora {

class LuSkeletal {
  public:
    // A new armature named `armatureName` of the skeleton, showing pictures of `textureAtlas` (shared
    // with every armature built from it). Throws std::runtime_error whose message is the text form
    // of the first failure ("Error: the armature name do not exist in the armature xml", or a
    // malformed skeleton's "SkeletonError: ...").
    static std::shared_ptr<skeleton::Armature> CreateSkArmature(
        std::string_view armatureName, std::shared_ptr<display::TextureAtlas> textureAtlas,
        const pugi::xml_node& skeletonXml);

    static constexpr const char* kNoSuchArmature = "the armature name do not exist in the armature xml";
};

}  // namespace Ludora
