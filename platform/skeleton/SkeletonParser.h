#pragma once
// Reads the skeleton XML of FORMAT.md. Strict: an unknown element or attribute, a bad number, a
// dangling name or an out-of-range value throws SkeletonError naming the place.
#include <string_view>

#include <pugixml.hpp>

#include "platform/skeleton/SkeletonData.h"

namespace skeleton {

// `document`: a parsed document or its <skeleton> element.
SkeletonData parseSkeleton(const pugi::xml_node& document);
// The same from the XML text; text that is not well-formed XML throws SkeletonError too.
SkeletonData parseSkeletonText(std::string_view xml);

}  // namespace skeleton
