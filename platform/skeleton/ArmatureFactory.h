#pragma once
// Builds armatures from skeleton data and texture atlases. Each build gives an independent
// armature; armatures of one data share it and the atlas's textures.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display/TextureAtlas.h"
#include "platform/skeleton/BonedArmature.h"
#include "platform/skeleton/SkeletonData.h"

namespace skeleton {

class ArmatureFactory {
  public:
    // The factory shares the data; later data wins when two hold an armature of one name.
    void addSkeletonData(std::shared_ptr<const SkeletonData> data);
    // The atlas whose sub-textures the armature named `armatureName` shows.
    void addTextureAtlas(std::shared_ptr<const display::TextureAtlas> atlas, std::string armatureName);

    // A new armature of that name, showing its setup pose; null when no data holds one. Throws
    // SkeletonError when it shows pictures and its atlas is missing or lacks one of them.
    std::shared_ptr<BonedArmature> buildArmature(std::string_view name) const;

  private:
    std::vector<std::shared_ptr<const SkeletonData>> data_;
    std::map<std::string, std::shared_ptr<const display::TextureAtlas>, std::less<>> atlases_;
};

}  // namespace skeleton
