/*
 * Parses the skeleton XML, registers it and the atlas with a factory that lives for one call, and
 * has that factory build the named armature; a std::exception raised on the way leaves as a
 * std::runtime_error with a prefixed message.
 */
#include "framework/Extension/Engine/LuSkeletal.h"

#include <stdexcept>
#include <string>

#include "platform/skeleton/ArmatureFactory.h"
#include "platform/skeleton/SkeletonParser.h"

namespace Ludora {

std::shared_ptr<skeleton::Armature> LuSkeletal::CreateSkArmature(
    std::string_view armatureName, std::shared_ptr<display::TextureAtlas> textureAtlas,
    const pugi::xml_node& skeletonXml) {
    try {
        // A factory of its own for each call: nothing is shared between calls but the atlas.
        skeleton::ArmatureFactory factory;
        factory.addSkeletonData(
            std::make_shared<skeleton::SkeletonData>(skeleton::parseSkeleton(skeletonXml)));
        factory.addTextureAtlas(std::move(textureAtlas), std::string(armatureName));
        std::shared_ptr<skeleton::Armature> armature = factory.buildArmature(armatureName);
        // Thrown inside the try on purpose: the std::exception handler below catches it and puts
        // "Error: " before the text.
        if (!armature) throw std::runtime_error(kNoSuchArmature);
        return armature;
    } catch (const skeleton::SkeletonError& e) {
        throw std::runtime_error(std::string("SkeletonError: ") + e.what());
    } catch (const std::exception& e) {
        throw std::runtime_error(std::string("Error: ") + e.what());
    }
}

}  // namespace Ludora
