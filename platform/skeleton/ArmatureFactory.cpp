/*
 * Collects skeleton data and atlases, then builds armatures from them by name. A build finds the
 * armature, resolves each slot's images to textures in slot and image order, and hands both to a
 * new armature, which relies on that order to pair them.
 */
#include "platform/skeleton/ArmatureFactory.h"

namespace skeleton {

void ArmatureFactory::addSkeletonData(std::shared_ptr<const SkeletonData> data) {
    // Null data is dropped here, so the build can dereference each entry unchecked.
    if (data) data_.push_back(std::move(data));
}

void ArmatureFactory::addTextureAtlas(std::shared_ptr<const display::TextureAtlas> atlas,
                                      std::string armatureName) {
    atlases_[std::move(armatureName)] = std::move(atlas);
}

std::shared_ptr<BonedArmature> ArmatureFactory::buildArmature(std::string_view name) const {
    // Walking from the newest entry back is what lets later data win.
    for (auto data = data_.rbegin(); data != data_.rend(); ++data) {
        const ArmatureData* armature = (*data)->findArmature(name);
        if (!armature) continue;
        const auto found = atlases_.find(name);
        const display::TextureAtlas* atlas = found != atlases_.end() ? found->second.get() : nullptr;
        std::vector<std::vector<display::TexturePtr>> pictures;
        for (const SlotData& slot : armature->slots) {
            auto& textures = pictures.emplace_back();
            for (const ImageData& image : slot.images) {
                // Tested per image, so an armature whose slots have no images builds without an
                // atlas.
                if (!atlas)
                    throw SkeletonError("armature '" + armature->name + "': no texture atlas given for it");
                textures.push_back(atlas->getTexture(image.name));
                if (!textures.back())
                    throw SkeletonError("armature '" + armature->name + "', slot '" + slot.name +
                                        "': image '" + image.name + "' is not in its atlas");
            }
        }
        // The armature keeps its skeleton data alive through this aliasing pointer.
        return std::make_shared<BonedArmature>(std::shared_ptr<const ArmatureData>(*data, armature),
                                               std::move(pictures));
    }
    return nullptr;
}

}  // namespace skeleton
