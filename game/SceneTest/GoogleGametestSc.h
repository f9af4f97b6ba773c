#pragma once
// Game-service test scene: function 1 signs in, function 2 signs out, function 3 opens the
// achievements view. On Android it also traces every event of the game service. Those handlers
// are never taken off: they trace later events too, once per visit of the scene so far.
#include "game/SceneTest/ServiceTestSc.h"

namespace Vx {

class GoogleGametestSc : public ServiceTestSc {
  public:
    static constexpr std::string_view kQualifiedName = "Vx.SceneTest::GoogleGametestSc";
    std::string_view QualifiedTypeName() const override { return kQualifiedName; }

    // The base, then the handlers on the Android game service where it is available.
    void Init() override;

    void Test01() override;
    void Test02() override;
    void Test03() override;
};

}  // namespace Vx
