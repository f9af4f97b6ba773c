#pragma once
// Objects that know their qualified type name: package path with dots, two colons, class name
// ("Ludora.Core::LuScene"). Log sources, scene names and save-file class aliases share the form.
#include <string_view>

namespace Ludora {

class LuQualified {
public:
    virtual ~LuQualified() = default;
    virtual std::string_view QualifiedTypeName() const = 0;
};

}  // namespace Ludora
