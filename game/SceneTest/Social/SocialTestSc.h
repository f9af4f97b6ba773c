#pragma once
// Social-network test scene: function 1 signs in (probe, login, own profile and picture), keeps
// the user in the profile, then fetches the friends' scores and their pictures, and drops them.
// Failures end in one warning line. The operations finish on their own, also after the scene.
#include "game/SceneTest/ServiceTestSc.h"

namespace Vx {

class SocialTestSc : public ServiceTestSc {
  public:
    static constexpr std::string_view kQualifiedName = "Vx.SceneTest.Social::SocialTestSc";
    std::string_view QualifiedTypeName() const override { return kQualifiedName; }

    void Test01() override;
};

}  // namespace Vx
