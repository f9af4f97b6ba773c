#pragma once
// An object configured by an entity type (an EntityType name).
#include <string>
#include <string_view>

namespace Vx {

class IConfigurableEntity {
  public:
    virtual ~IConfigurableEntity() = default;
    virtual const std::string& entityType() const = 0;
    virtual void ConfigEntity(std::string_view entityType) = 0;
};

}  // namespace Vx
