#pragma once
// A kept copy of a social-network event, as the data of a ComError.
#include <memory>

#include "platform/services/SocialNetwork.h"

namespace Vx {

inline std::shared_ptr<const runtime::Event> KeepSocialEvent(const runtime::Event& e) {
    if (auto* social = dynamic_cast<const services::SocialEvent*>(&e))
        return std::make_shared<const services::SocialEvent>(*social);
    return std::make_shared<const runtime::Event>(e);
}

}  // namespace Vx
